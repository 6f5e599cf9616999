// Paths that name something other than a regular file, or that lead elsewhere, as a stranger might leave
// them.
#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillory {

// A FIFO, a link to one, a folder and a device, each with a document's name. Reading any of them would wait
// for a writer or never end.
inline QStringList SpecialFiles(const QTemporaryDir& folder)
{
    const QString fifo = folder.filePath("fifo.qlx");
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    QFile::link(fifo, folder.filePath("link.qlx"));
    QFile::link(folder.path(), folder.filePath("folder.qlx"));
    QFile::link("/dev/zero", folder.filePath("device.qlx"));
    return {fifo, folder.filePath("link.qlx"), folder.filePath("folder.qlx"), folder.filePath("device.qlx")};
}

// A user who is neither this one nor the owner of the folders that the tests make.
inline constexpr uid_t kStranger = 65534;

// Makes a link that belongs to the stranger, as one could leave it in a folder that everyone may write. Only
// the superuser can; for others it is false.
inline bool LinkAsStranger(const QString& target, const QString& link)
{
    if (::geteuid() != 0)
        return false;
    const QByteArray to = QFile::encodeName(target);
    const QByteArray at = QFile::encodeName(link);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool made = ::setgid(kStranger) == 0 && ::setuid(kStranger) == 0 && ::symlink(to, at) == 0;
        ::_exit(made ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace quillory
