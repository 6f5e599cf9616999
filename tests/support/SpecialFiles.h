// Paths that name something other than a regular file, as a stranger might hand them over.
#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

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

} // namespace quillory
