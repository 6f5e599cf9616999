#include "model/db/DocumentFile.h"

#include "model/Preferences.h"
#include "platform/Files.h"
#include "platform/UserInterface.h"
#include "platform/Yield.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace quillory::DatabaseGlobals {
namespace {

// A save's bar has a hundred steps, shared out as the time goes in a large book: the rows take most of it,
// writing the file out and syncing it most of the rest, and making the file and its tables next to nothing.
constexpr int kAttached = 1;
constexpr int kTablesMade = 1;
constexpr int kIndexesMade = 1;
constexpr int kRowsCopied = 85;
constexpr int kWrittenOut = 4;
constexpr int kSynced = 8;
constexpr int kSaveSteps = kAttached + kTablesMade + kIndexesMade + kRowsCopied + kWrittenOut + kSynced;
static_assert(kSaveSteps == 100);

// Moves the bar through one stage of the work after another, each some steps long.
class Stages {
public:
    explicit Stages(Progress& progress) : m_progress(progress) {}

    // How far the stage under way, of `steps` steps, has got: from 0 to 1. Only Done() completes it.
    void Reach(int steps, double fraction)
    {
        const double reached = std::clamp(fraction, 0.0, 1.0) * steps;
        while (m_intoStage + 1 < steps && m_intoStage + 1 <= reached) {
            m_progress.Advance();
            ++m_intoStage;
        }
        m_progress.AdvancePart(reached - m_intoStage);
    }

    void Done(int steps)
    {
        for (; m_intoStage < steps; ++m_intoStage)
            m_progress.Advance();
        m_intoStage = 0;
    }

private:
    Progress& m_progress;
    int m_intoStage = 0; // of the stage under way, the steps completed
};

// The names and definitions of a schema's tables or indexes, without those that the engine makes itself.
RecordSet Listing(Database& db, const QString& schema, const QString& type)
{
    return db.Query("SELECT name, sql, tbl_name FROM " + schema +
                        ".sqlite_master WHERE type = ? AND name NOT LIKE ? ESCAPE '/'",
                    type, "sqlite/_%");
}

void CopyRows(Database& db, const RecordSet& tables, const QString& from, const QString& to)
{
    for (const Record table : tables) {
        db.Execute(
            u"INSERT INTO %1.%3 SELECT * FROM %2.%3"_qs.arg(to, from, QuoteIdentifier(table["name"].Text())));
    }
}

// Each table's rows move in one statement, during which the engine's steps tell how far it has got: a plain
// copy takes five steps a row for the table and three for each of its indexes.
void CopyRowsShowing(Database& db, const RecordSet& tables, const RecordSet& indexes, Stages& progress)
{
    struct Table {
        QString name;
        qint64 steps;
    };
    std::vector<Table> work;
    qint64 total = 1;
    for (const Record table : tables) {
        const QString name = table["name"].Text();
        qint64 stepsPerRow = 5;
        for (const Record index : indexes) {
            if (index["tbl_name"].Text().compare(name, Qt::CaseInsensitive) == 0)
                stepsPerRow += 3;
        }
        const QString quoted = QuoteIdentifier(name);
        const qint64 rows = db.QueryValue("SELECT count(*) FROM main." + quoted).Id();
        total += work.emplace_back(Table{quoted, rows * stepsPerRow}).steps;
    }

    qint64 done = 0;
    for (const Table& table : work) {
        db.ExecuteInPasses(
            u"INSERT INTO diskdb.%1 SELECT * FROM main.%1"_qs.arg(table.name), [&](qint64 steps) {
                progress.Reach(kRowsCopied, static_cast<double>(done + std::min(steps, table.steps)) / total);
                Yield();
            });
        done += table.steps;
    }
    progress.Done(kRowsCopied);
}

// The engine keeps a definition with its opening words in one form and without a schema name.
void CreateOnDisk(Database& db, const RecordSet& listing)
{
    static const QRegularExpression opening("^CREATE (TABLE|INDEX|UNIQUE INDEX) ");
    for (const Record item : listing)
        db.Execute(item["sql"].Text().replace(opening, "CREATE \\1 diskdb."));
}

void WriteCopy(Database& db, const QString& emptyFile, Stages& progress)
{
    const Attachment disk(db, "diskdb", emptyFile, Globals::DocumentKey(), Attachment::Access::Write);
    // The file is synced once, when it is complete, and thrown away if it never gets that far.
    db.Execute("PRAGMA diskdb.journal_mode = MEMORY");
    db.Execute("PRAGMA diskdb.synchronous = OFF");
    progress.Done(kAttached);

    Transaction transaction(db);
    const RecordSet tables = Listing(db, "main", "table");
    CreateOnDisk(db, tables);
    progress.Done(kTablesMade);
    const RecordSet indexes = Listing(db, "main", "index");
    CreateOnDisk(db, indexes);
    progress.Done(kIndexesMade);
    CopyRowsShowing(db, tables, indexes, progress);
    transaction.Commit();
    progress.Done(kWrittenOut);
}

} // namespace

bool IsUnencrypted(const QString& path)
{
    const QByteArray header("SQLite format 3\0", 16);
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && file.read(header.size()) == header;
}

std::unique_ptr<Database> CopyToMemory(const QString& path)
{
    const Busy busy; // a large document takes a while, and the copy does not yield
    auto db = std::make_unique<Database>();
    const QString key = IsUnencrypted(path) ? QString() : Globals::DocumentKey();
    const Attachment disk(*db, "diskdb", path, key, Attachment::Access::Read);

    Transaction transaction(*db);
    const RecordSet tables = Listing(*db, "diskdb", "table");
    for (const RecordSet& listing : {tables, Listing(*db, "diskdb", "index")}) {
        for (const Record item : listing)
            db->ExecuteDefinition(item["sql"].Text());
    }
    CopyRows(*db, tables, "diskdb", "main");
    transaction.Commit();
    return db;
}

void CopyToDisk(Database& db, const QString& path)
{
    RefuseTooLongPath(path); // saved there, it could not be opened again
    const auto progress =
        User().ShowProgress("Saving File: " + QFileInfo(path).fileName(), kSaveSteps, nullptr);
    Stages stages(*progress);

    ReplacementFile file(path);
    if (QFile::encodeName(file.Path()).size() > kLongestEnginePath)
        throw FileError(path,
                        "Its folder's path is too long for the database engine to write a document there.");
    try {
        WriteCopy(db, file.Path(), stages);
    } catch (const DatabaseError& error) {
        throw FileError(path, error.EngineMessage());
    }
    file.Commit();
    stages.Done(kSynced);
}

} // namespace quillory::DatabaseGlobals
