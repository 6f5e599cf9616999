#include "model/Document.h"

#include "model/db/DocumentFile.h"
#include "model/db/Variables.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace quillory {

using namespace DatabaseGlobals;

namespace {

std::unique_ptr<Database> ReadTables(const QString& path)
{
    std::unique_ptr<Database> db;
    try {
        db = CopyToMemory(path);
    } catch (const DatabaseError&) {
        throw NotADocument();
    }
    for (const char* table : {"Players", "Games", "Stats", "Lists", "ListFields", "Variables"}) {
        if (db->FieldSchema(table).isEmpty())
            throw NotADocument();
    }
    return db;
}

} // namespace

Document::Document(std::unique_ptr<Database> db, Sport sport) : m_db(std::move(db)), m_sport(sport) {}

std::unique_ptr<Document> Document::Create(Sport sport)
{
    std::unique_ptr<Document> document(new Document(std::make_unique<Database>(), sport));
    document->m_sport.CreateOriginalDatabaseFile(*document->m_db);
    SetVariableInt(*document->m_db, "SportID", static_cast<int>(sport));
    document->CreateDatabaseIndexes();
    return document;
}

std::unique_ptr<Document> Document::Read(const QString& path)
{
    // Taken first, so that a change made while the file is read counts as someone else's.
    const std::optional<FileStamp> stamp = StampOf(path);
    std::unique_ptr<Database> db = ReadTables(path);
    const auto sport = static_cast<Sport>(GetVariableInt(*db, "SportID", static_cast<int>(Sport::baseball)));

    std::unique_ptr<Document> document(new Document(std::move(db), sport));
    document->RememberFile(path, stamp);
    document->m_sport.CheckSchemaVersion(*document->m_db);
    document->CreateDatabaseIndexes();
    return document;
}

std::unique_ptr<Document> Document::Open(const QString& path)
{
    std::unique_ptr<Document> document = Read(path);
    if (IsUnencrypted(path)) {
        try {
            CopyToDisk(*ReadTables(path), path); // as it was read: an upgrade waits for the user's save
            document->RememberFile(path, StampOf(path));
        } catch (const FileError&) {
            // A file that cannot be written can still be looked at. Saving it will say what is wrong.
        }
    }
    return document;
}

void Document::Save(const QString& path)
{
    CopyToDisk(*m_db, path);
    RememberFile(path, StampOf(path));
}

Document::DiskChange Document::ChangeOnDisk(const QString& path) const
{
    // The stamp is of the file that would be replaced, after links.
    const std::optional<FileStamp> now = StampOf(path);
    const QString file = CanonicalPath(path);
    const bool samePath = !m_diskPath.isEmpty() && UntidiedAbsolutePath(path) == m_diskPath;
    if (!now || (!samePath && file != m_diskFile) || now == m_diskStamp)
        return DiskChange::None;
    if (file == m_diskFile)
        return DiskChange::Written;
    const bool isLink = QFileInfo(path).isSymLink();
    if (isLink == m_diskPathWasLink)
        return DiskChange::OtherFile;
    return isLink ? DiskChange::BecameLink : DiskChange::BecameFile;
}

void Document::RememberFile(const QString& path, std::optional<FileStamp> stamp)
{
    m_diskPath = UntidiedAbsolutePath(path);
    m_diskFile = CanonicalPath(path);
    m_diskPathWasLink = QFileInfo(path).isSymLink();
    m_diskStamp = stamp;
}

void Document::CreateDatabaseIndexes()
{
    for (const char* index :
         {"Name_idx ON variables (name)", "PlayerID_idx ON Stats (PlayerID)", "GameID_idx ON Stats (GameID)",
          "ListID_idx ON ListFields (ListID)", "fieldOrder_idx ON ListFields (fieldOrder)"})
        m_db->Execute(QString("CREATE INDEX IF NOT EXISTS ") + index);
}

} // namespace quillory
