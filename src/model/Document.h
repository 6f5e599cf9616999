// One team's book in memory: its database and its sport.
#pragma once

#include "model/sports/SportInterface.h"
#include "platform/Database.h"
#include "platform/Files.h"

#include <memory>

namespace quillory {

inline constexpr QStringView kDocumentExtension = u".qlx";

// The file is missing, damaged, under another key or another program's.
class NotADocument : public Error {
public:
    NotADocument() : Error("Problem occurred opening a file. Be sure this is a Quillory file.") {}
};

class Document {
public:
    // A new document with the sport's tables and data-entry lists, and no reports or players yet.
    static std::unique_ptr<Document> Create(Sport sport);

    // Reads a file and brings what was read up to the current schema. The file is left as it is, except that
    // a document found unencrypted is encrypted. Throws NotADocument, NewerSchema or another Error.
    static std::unique_ptr<Document> Open(const QString& path);

    // The same, but the file is never written.
    static std::unique_ptr<Document> Read(const QString& path);

    // Throws FileError, and then the earlier file is untouched.
    void Save(const QString& path);

    // What has become of the file at `path` since this document was read from it or last saved to it, by
    // the path or by the file that it led to. A missing file has not changed, and neither has one that this
    // document never read or wrote.
    enum class DiskChange {
        None,
        Written,    // by someone else, another window or another program, or another file put in its place
        OtherFile,  // the path now leads through its links to another file than the one it led to
        BecameLink, // the same, since what it names was a file and is now a link
        BecameFile, // the same, since what it names was a link and is now a file of its own
    };
    DiskChange ChangeOnDisk(const QString& path) const;

    Database& quilloryDB() { return *m_db; }
    const SportInterface& sport() const { return m_sport; }

private:
    Document(std::unique_ptr<Database> db, Sport sport);
    void CreateDatabaseIndexes();
    void RememberFile(const QString& path, std::optional<FileStamp> stamp);

    std::unique_ptr<Database> m_db;
    SportInterface m_sport;
    QString m_diskPath; // the path last read or written, as UntidiedAbsolutePath() gives it
    QString m_diskFile; // the file that it led to, as CanonicalPath() gives it
    bool m_diskPathWasLink = false;
    std::optional<FileStamp> m_diskStamp;
};

} // namespace quillory
