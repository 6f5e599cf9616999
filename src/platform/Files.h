// Files and folders: safe replacement, names from outside, and the places the program knows.
#pragma once

#include "platform/Error.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace quillory {

class FileError : public Error {
public:
    FileError(const QString& path, const QString& reason);

    // What went wrong, without the file's name.
    const QString& Reason() const { return m_reason; }

private:
    QString m_reason;
};

// Whether a new file is on the disk before the work goes on, or gets there in the system's own time.
enum class Sync { Now, Later };

// A new file that takes the place of `target` on Commit(), whole or not at all. Until then it lies beside the
// target under a hidden name made from the target's, short enough for the names that the database engine
// makes from it, and it is removed if never committed. So a process killed in the middle leaves at most one
// such file per target, which the next replacement takes over; while one is being written, another
// replacement of the same target fails. The links at the end of the path are followed here, but not another
// user's in a folder that everyone may write; the folders on the way are the kernel's to follow, and it holds
// their links to that rule only where its protected-links setting is on. The target keeps the owner, group
// and mode that it had when the replacement began. Unlike QSaveFile it has a path, so that the database
// engine can write it. Failures throw FileError.
class ReplacementFile {
    Q_DISABLE_COPY_MOVE(ReplacementFile)

public:
    explicit ReplacementFile(const QString& target);
    ~ReplacementFile();

    QString Path() const { return m_path; }
    void Write(QByteArrayView bytes);
    void Commit(Sync sync = Sync::Now);

private:
    // What the replaced file had, as found when the replacement began: a link put in its place since then
    // lends nothing.
    struct Kept {
        unsigned owner;
        unsigned group;
        unsigned mode;
    };

    QString m_target;
    QString m_path;
    QFile m_file;
    std::optional<Kept> m_kept;
    bool m_committed = false;
};

// The longest path, in bytes, of a file that the database engine opens: it makes the name of the file's
// journal in a buffer of 512. A replacement's scratch file keeps within it where a name of its own or the
// short one can.
inline constexpr qsizetype kLongestEnginePath = 504;

// Only regular files are read or opened. Anything else that a path can name after its links (a folder, a
// FIFO, a device, a socket) could block the program for good or never end, so it is refused before anything
// opens it. A missing file is not special: opening it will say what is wrong.
bool IsSpecialFile(const QString& path);
void RefuseSpecialFile(const QString& path); // throws FileError
// The same, and a missing file is refused too, where what would open it does not say why. Throws FileError.
void RefuseMissingOrSpecialFile(const QString& path);

// What tells one state of a file from another: writing the file, or putting another in its place, changes it.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // in nanoseconds
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file that a path names, after links; nothing when there is none.
std::optional<FileStamp> StampOf(const QString& path);

// Both throw FileError.
QByteArray ReadFile(const QString& path);
void ReplaceFile(const QString& path, QByteArrayView bytes, Sync sync = Sync::Now);

// Whether a name from outside is one path component: not empty, "." or "..", and without "/" or NUL.
bool IsPlainName(QStringView name);

// The path of an entry of a folder. Throws FileError unless the name is plain.
QString ChildPath(const QString& folder, const QString& name);

// A path is kept as it was given, made absolute by UntidiedAbsolutePath(), wherever a file is read or written
// or remembered; and the file behind it is CanonicalPath(). No other tidying of a path is right: "a/lnk/.."
// is where the link lnk leads, and then up, as the kernel reads it, which is not "a" when lnk is a link.

// The file that a path leads to, with every link and "." or ".." resolved as the kernel resolves them, also
// when the file does not exist yet: then it is the file that a replacement of the path would make. Two paths
// name the same file when this is equal for both.
QString CanonicalPath(const QString& path);

// The path from the root, with its ".." as they stand where they follow a link: after a folder that is a
// link, ".." leads out of where that link goes, as the kernel reads it, not back to where the path's text
// would say. A "." and a doubled slash, which name the folder they stand in, are left out, and so is a ".."
// with the folder before it when that folder is no link.
QString UntidiedAbsolutePath(const QString& path);

QString ResourcesFolder();
QString PreferencesFolder(); // created when missing
QString DocumentsFolder();

} // namespace quillory
