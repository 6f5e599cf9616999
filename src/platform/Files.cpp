#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace quillory {
namespace {

// The file that a chain of links ends at, whether it exists or not.
QString FollowLinks(const QString& path)
{
    constexpr int kMostLinks = 40;
    QFileInfo file(path);
    for (int links = 0; links < kMostLinks && file.isSymbolicLink(); ++links)
        file.setFile(file.symLinkTarget());
    return file.absoluteFilePath();
}

// Makes a rename durable. Not every file system can, and the rename has happened either way.
void SyncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

FileError::FileError(const QString& path, const QString& reason)
    : Error(u"Problem with the file '%1': %2"_qs.arg(path, reason)), m_reason(reason)
{
}

ReplacementFile::ReplacementFile(const QString& target) : m_target(FollowLinks(target))
{
    // Writing past a file-size limit is to fail like any other write, not to end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    const QFileInfo old(m_target);
    if (old.exists() && !old.isFile())
        throw FileError(m_target, "It is not a regular file.");
    if (old.exists() && !old.isWritable())
        throw FileError(m_target, "It is write-protected.");

    const QString name = ".quillory-" + QString::number(QRandomGenerator::system()->generate64(), 36);
    m_file.setFileName(old.dir().filePath(name));
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly;
    if (!(old.exists() ? m_file.open(mode, QFile::ReadOwner | QFile::WriteOwner) : m_file.open(mode)))
        throw FileError(m_target, m_file.errorString());
}

ReplacementFile::~ReplacementFile()
{
    if (!m_committed) {
        m_file.close();
        QFile::remove(Path());
    }
}

void ReplacementFile::Write(QByteArrayView bytes)
{
    if (m_file.write(bytes.data(), bytes.size()) != bytes.size())
        throw FileError(m_target, m_file.errorString());
}

void ReplacementFile::Commit(Sync sync)
{
    if (!m_file.flush())
        throw FileError(m_target, m_file.errorString());
    if (QFile::exists(m_target))
        m_file.setPermissions(QFile::permissions(m_target)); // a memory stick may know no modes
    if (sync == Sync::Now && ::fsync(m_file.handle()) != 0)
        throw FileError(m_target, qt_error_string());
    m_file.close();

    if (std::rename(QFile::encodeName(Path()).constData(), QFile::encodeName(m_target).constData()) != 0)
        throw FileError(m_target, qt_error_string());
    m_committed = true;
    if (sync == Sync::Now)
        SyncFolder(QFileInfo(m_target).path());
}

bool IsSpecialFile(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() && !file.isFile();
}

void RefuseSpecialFile(const QString& path)
{
    if (IsSpecialFile(path))
        throw FileError(path, "It is not a regular file.");
}

QByteArray ReadFile(const QString& path)
{
    RefuseSpecialFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw FileError(path, file.errorString());
    return bytes;
}

void ReplaceFile(const QString& path, QByteArrayView bytes, Sync sync)
{
    ReplacementFile file(path);
    file.Write(bytes);
    file.Commit(sync);
}

bool IsPlainName(QStringView name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar());
}

QString ChildPath(const QString& folder, const QString& name)
{
    if (!IsPlainName(name))
        throw FileError(name, "It is not a valid file name.");
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString CanonicalPath(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.canonicalFilePath();
    const QString folder = file.absoluteDir().canonicalPath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}

QString ResourcesFolder()
{
    const QString prefix = QFileInfo(QCoreApplication::applicationDirPath()).path();
    const QString installed = prefix + "/share/quillory/Resources";
    return QFileInfo::exists(installed) ? installed : prefix + "/Resources";
}

QString PreferencesFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quillory";
    QDir().mkpath(folder);
    return folder;
}

QString DocumentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace quillory
