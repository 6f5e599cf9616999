#include "platform/Files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace quillory {
namespace {

// The folder part of an absolute path, as it stands.
QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash > 0 ? path.left(slash) : QStringLiteral("/");
}

// The last part of a path.
QString NameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The path that the kernel resolves a path to, or nothing when a part of it does not exist.
QString RealPath(const QString& path)
{
    char* real = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!real)
        return {};
    const QString resolved = QFile::decodeName(real);
    std::free(real);
    return resolved;
}

// A link that a third user has left in a folder that everyone may write but only an entry's owner may clean,
// such as the one for temporary files, could lead anywhere that this user may write. Where its
// protected-links setting is on, the kernel does not follow such a link when a file is opened through it. A
// replacement reads the links at the end of its path itself, and holds them to that rule whatever the
// setting; this looks at that one link and the folder that holds it, not at the folders on the way there.
bool MayFollow(const QString& link, const struct stat& entry)
{
    struct stat folder {};
    if (::stat(QFile::encodeName(FolderOf(link)).constData(), &folder) != 0)
        return true; // gone meanwhile: then nothing is followed
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return (folder.st_mode & kShared) != kShared || entry.st_uid == ::geteuid() ||
           entry.st_uid == folder.st_uid;
}

enum class StrangersLinks { Refused, Followed };

// The file that a chain of links at the end of a path ends at, whether it exists or not. A link's text is
// read as the kernel reads it, from the folder that holds the link and without tidying it, since ".." after a
// folder that is itself a link leads out of where that link goes.
QString FollowLinks(const QString& path, StrangersLinks strangers)
{
    constexpr int kMostLinks = 40; // as many as the kernel follows
    QString file = UntidiedAbsolutePath(path);
    for (int links = 0;; ++links) {
        const QByteArray native = QFile::encodeName(file);
        struct stat entry {};
        if (::lstat(native.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode))
            break;
        // A loop, or a chain longer than opening follows: a replacement would make one of its links the file,
        // so it is refused there, and elsewhere the file behind it is the link where the count ends.
        if (links == kMostLinks && strangers == StrangersLinks::Refused)
            throw FileError(path, qt_error_string(ELOOP));
        if (links == kMostLinks)
            break;
        if (strangers == StrangersLinks::Refused && !MayFollow(file, entry))
            throw FileError(path, "It is another user's link in a folder that everyone may write, "
                                  "and such a link is not followed.");
        QByteArray text(PATH_MAX, '\0');
        const ssize_t length = ::readlink(native.constData(), text.data(), text.size());
        if (length < 0)
            break; // gone meanwhile
        text.truncate(length);
        const QString target = QFile::decodeName(text);
        file = QDir::isAbsolutePath(target) ? target : FolderOf(file) + u'/' + target;
    }
    return file;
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

// The longest name that the folder's file system takes, in bytes.
qsizetype LongestName(const QString& folder)
{
    constexpr qsizetype kUsual = 255;
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? qsizetype(longest) : kUsual;
}

// One name per target, so that what a killed process left is found again. The database engine makes names of
// its own from the scratch file's, its journal's the longest, and a scratch file of a unique name has a few
// bytes more: a name that leaves no room for those in the file system's longest, or that makes a path longer
// than the engine opens, is replaced by its digest.
QString ScratchName(const QString& target)
{
    constexpr qsizetype kUniqueBytes = qsizetype(sizeof("-XXXXXX") - 1);
    constexpr qsizetype kAddedBytes = kUniqueBytes + qsizetype(sizeof("-journal") - 1);
    const QString prefix = ".quillory-";
    const QString name = NameOf(target);
    const qsizetype bytes = QFile::encodeName(prefix + name).size();
    if (bytes + kAddedBytes <= LongestName(FolderOf(target)) &&
        QFile::encodeName(FolderOf(target)).size() + 1 + bytes + kUniqueBytes <= kLongestEnginePath)
        return prefix + name;
    return prefix + QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
}

// Whether a descriptor is open on the very file that a path names now.
bool IsAt(int descriptor, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A file system that knows no locks holds nobody back.
bool Lock(int descriptor)
{
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

// The mask of the modes of new files. Reading it means setting it for a moment, in which a file that another
// thread creates would get every mode it asks for, so it is read once, while the program loads.
const mode_t kCreationMask = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}();

// A scratch file of a name that nobody else uses, for when the target's own name is taken by a file that is
// not this user's to take over. It is made for this user alone, and then gets the mode it is to have.
int CreateUnique(QByteArray& path, mode_t mode)
{
    QByteArray pattern = path + "-XXXXXX";
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0)
        return descriptor;
    const mode_t wanted = mode & ~kCreationMask & 07777;
    struct stat created {};
    if (::fstat(descriptor, &created) != 0 ||
        ((created.st_mode & 07777) != wanted && ::fchmod(descriptor, wanted) != 0)) {
        const int failure = errno;
        ::unlink(pattern.constData());
        ::close(descriptor);
        errno = failure;
        return -1;
    }
    path = pattern;
    return descriptor;
}

// The scratch file, new, open and locked for as long as the descriptor lives. One that nobody holds was left
// by a process of this user that was killed while writing it, and is removed; one that another process holds
// is its own. A file of that name that is not this user's, or not a plain file, is left alone.
int OpenScratch(const QString& target, QByteArray& path, mode_t mode)
{
    const FileError busy(target, "It is being saved by another program.");
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        const bool created = descriptor >= 0;
        if (!created && errno == EEXIST) {
            // Reading is enough for the lock, and the removal needs only the folder.
            descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (descriptor < 0 && errno == ENOENT)
                continue; // its save has just ended
            struct stat left {};
            const bool isLeftover = descriptor >= 0 && ::fstat(descriptor, &left) == 0 &&
                                    S_ISREG(left.st_mode) && left.st_uid == ::geteuid();
            if (!isLeftover) {
                if (descriptor >= 0)
                    ::close(descriptor);
                descriptor = CreateUnique(path, mode);
                if (descriptor < 0)
                    throw FileError(target, qt_error_string());
                return descriptor;
            }
        }
        if (descriptor < 0)
            throw FileError(target, qt_error_string());
        if (!Lock(descriptor)) {
            ::close(descriptor);
            throw busy;
        }
        // Between the opening and the lock, its save may have ended or another have taken it for a leftover.
        const bool isOurs = IsAt(descriptor, path);
        if (isOurs && created)
            return descriptor;
        if (isOurs)
            ::unlink(path.constData());
        ::close(descriptor);
    }
    throw busy;
}

} // namespace

FileError::FileError(const QString& path, const QString& reason)
    : Error(u"Problem with the file '%1': %2"_qs.arg(path, reason)), m_reason(reason)
{
}

ReplacementFile::ReplacementFile(const QString& target)
    : m_target(FollowLinks(target, StrangersLinks::Refused))
{
    // Writing past a file-size limit is to fail like any other write, not to end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    RefuseSpecialFile(m_target);
    const QFileInfo old(m_target);
    if (old.exists() && !old.isWritable())
        throw FileError(m_target, "It is write-protected.");
    struct stat entry {};
    if (::lstat(QFile::encodeName(m_target).constData(), &entry) == 0 && S_ISREG(entry.st_mode))
        m_kept = Kept{.owner = entry.st_uid, .group = entry.st_gid, .mode = entry.st_mode & 07777};

    // Nobody else reads what is written over an existing file before it has the old one's mode.
    QByteArray path = QFile::encodeName(ChildPath(FolderOf(m_target), ScratchName(m_target)));
    const int descriptor = OpenScratch(m_target, path, m_kept ? S_IRUSR | S_IWUSR : 0666);
    m_path = QFile::decodeName(path);
    if (!m_file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::unlink(QFile::encodeName(m_path).constData());
        ::close(descriptor);
        throw FileError(m_target, m_file.errorString());
    }
}

ReplacementFile::~ReplacementFile()
{
    // Removed while still locked, so that it cannot be another's by then.
    if (!m_committed && IsAt(m_file.handle(), QFile::encodeName(m_path)))
        ::unlink(QFile::encodeName(m_path).constData());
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
    if (m_kept) {
        // The file keeps its owner and group where this user may give them, the group at least, and then its
        // mode, which a change of owner can clear. A memory stick may know neither.
        struct stat scratch {};
        if (::fstat(m_file.handle(), &scratch) == 0 &&
            (scratch.st_uid != m_kept->owner || scratch.st_gid != m_kept->group) &&
            ::fchown(m_file.handle(), m_kept->owner, m_kept->group) != 0)
            (void)::fchown(m_file.handle(), static_cast<uid_t>(-1), m_kept->group);
        ::fchmod(m_file.handle(), m_kept->mode);
    }
    if (sync == Sync::Now && ::fsync(m_file.handle()) != 0)
        throw FileError(m_target, qt_error_string());

    // Still locked: the scratch name is free again before another process may take it.
    if (std::rename(QFile::encodeName(Path()).constData(), QFile::encodeName(m_target).constData()) != 0)
        throw FileError(m_target, qt_error_string());
    m_committed = true;
    m_file.close();
    if (sync == Sync::Now)
        SyncFolder(FolderOf(m_target));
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

void RefuseMissingOrSpecialFile(const QString& path)
{
    RefuseSpecialFile(path);
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) == 0)
        return;
    // A loop of links or a name too long is no missing file.
    const int failure = errno;
    throw FileError(path, failure == ENOENT || failure == ENOTDIR ? u"There is no such file."_qs
                                                                  : qt_error_string(failure));
}

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return std::nullopt;
    constexpr qint64 kNanoseconds = 1'000'000'000;
    return FileStamp{.device = file.st_dev,
                     .inode = file.st_ino,
                     .size = file.st_size,
                     .modified = file.st_mtim.tv_sec * kNanoseconds + file.st_mtim.tv_nsec};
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
    const QString file = FollowLinks(path, StrangersLinks::Followed);
    if (QString real = RealPath(file); !real.isEmpty())
        return real;
    // A new file, then, or one that only a link names so far: its folder is resolved, and it is its name
    // there.
    const QString folder = RealPath(FolderOf(file));
    if (folder.isEmpty())
        return file;
    return (folder == u"/" ? QString() : folder) + u'/' + NameOf(file);
}

QString UntidiedAbsolutePath(const QString& path)
{
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path;
    // A "." and a doubled slash name the folder that they stand in, whatever links lead there, and a ".."
    // after a folder that is no link leads back to where the text says, as the kernel reads it too: so a file
    // has one name however it was typed. A ".." after a link, or after what is not there, is the kernel's.
    QStringList kept;
    for (const QString& part : absolute.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u".." && kept.isEmpty())
            continue; // the root is its own parent
        if (part == u".." && kept.constLast() != u"..") {
            struct stat entry {};
            const QByteArray folder = QFile::encodeName(u'/' + kept.join(u'/'));
            if (::lstat(folder.constData(), &entry) == 0 && S_ISDIR(entry.st_mode)) {
                kept.removeLast();
                continue;
            }
        }
        kept << part;
    }
    return u'/' + kept.join(u'/');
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
