#include "model/Document.h"

#include "model/Preferences.h"
#include "model/db/DocumentFile.h"
#include "model/db/Variables.h"
#include "platform/Files.h"
#include "platform/Yield.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace quillory {
namespace {

using namespace DatabaseGlobals;

// Runs statements in the engine's own shell and returns what it printed.
QString Shell(const QString& file, const QString& statements)
{
    QProcess shell;
    shell.start("sqlcipher", {file, statements});
    EXPECT_TRUE(shell.waitForFinished());
    EXPECT_EQ(shell.readAllStandardError(), "");
    return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}

QStringList Dump(Database& db)
{
    QStringList dump = Rows(db, "SELECT sql FROM sqlite_master ORDER BY name");
    for (const QString& table : Rows(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        dump << Rows(db, "SELECT * FROM " + QuoteIdentifier(table));
    return dump;
}

struct DocumentTest : testing::Test {
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // An unencrypted copy of a new document, changed by some statements.
    void MakePlainDocument(const QString& statements)
    {
        const QTemporaryDir scratch;
        Document::Create(Sport::soccer)->Save(scratch.filePath("keyed"));
        Shell(scratch.filePath("keyed"), kKey + "ATTACH '" + scratch.filePath("plain") +
                                             "' AS plain KEY ''; SELECT sqlcipher_export('plain');");
        Shell(scratch.filePath("plain"), statements);
        ReplaceFile(file, ReadFile(scratch.filePath("plain")));
    }

    const QString kKey = "PRAGMA key = 'MarigoldTesseract'; PRAGMA cipher_compatibility = 3; ";
    ScriptedUser user;
    QTemporaryDir folder;
    QString file = folder.filePath("O'Neil's #1 50%?.qlx");
};

TEST_F(DocumentTest, EachSportIsSavedReadByTheShellAndOpenedUnchanged)
{
    const struct {
        Sport sport;
        int statsColumns;
        const char* version;
    } cases[] = {{Sport::baseball, 50, "14"}, {Sport::basketball, 24, "3"}, {Sport::soccer, 40, "3"}};

    for (const auto& c : cases) {
        const auto document = Document::Create(c.sport);
        Database& db = document->quilloryDB();
        EXPECT_EQ(db.FieldSchema("Stats").size(), c.statsColumns);
        EXPECT_THAT(Rows(db, "SELECT Value FROM Variables"),
                    ElementsAre(c.version, QString::number(int(c.sport))));
        EXPECT_THAT(Rows(db, "SELECT ID, TableName FROM Lists"),
                    ElementsAre("1|Players", "2|Games", "3|Stats", "4|Stats"));
        db.Execute("INSERT INTO Players (Last) VALUES ('Müller')");
        db.Execute("CREATE TABLE `My notes` (ID integer PRIMARY KEY, Note UNIQUE)");

        document->Save(file);

        EXPECT_FALSE(IsUnencrypted(file));
        EXPECT_THAT(Shell(file, kKey + "SELECT Last, First IS NULL FROM Players"), HasText("Müller|1"));
        const auto opened = Document::Open(file);
        EXPECT_EQ(opened->sport().Id(), c.sport);
        EXPECT_EQ(Dump(opened->quilloryDB()), Dump(db));
        EXPECT_TRUE(opened->quilloryDB().QueryValue("SELECT First FROM Players").IsNull());
    }
    EXPECT_EQ(user.progressCaptions.last(), "Saving File: O'Neil's #1 50%?.qlx");
}

TEST_F(DocumentTest, ASaveThatFailsLeavesTheEarlierFile)
{
    const auto document = Document::Create(Sport::baseball);
    document->Save(file);
    const QByteArray before = ReadFile(file);
    SetVariable(document->quilloryDB(), "Big", QString(5'000'000, u'x'));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{100'000, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(document->Save(file), FileError);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THROW(document->Save(folder.filePath("missing/Team.qlx")), FileError);

    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(Files().size(), 1);
    document->Save(file);
    EXPECT_EQ(GetVariable(Document::Open(file)->quilloryDB(), "Big").size(), 5'000'000);
}

// However a save fails while it copies the rows, the document is left as it was: nothing of the copy stays
// open in it, and the next save writes it whole.
TEST_F(DocumentTest, ASaveThatFailsMidwayLeavesTheDocumentAsItWas)
{
    const auto document = Document::Create(Sport::soccer);
    Database& db = document->quilloryDB();
    document->Save(file);
    const QByteArray before = ReadFile(file);
    {
        Transaction transaction(db);
        for (int player = 0; player < 3000; ++player)
            db.Execute("INSERT INTO Players (Last, Jersey) VALUES (?, ?)", u"Abel %1"_qs.arg(player), player);
        transaction.Commit();
    }
    const QStringList contents = Dump(db);
    const auto interval = SetYieldInterval(std::chrono::milliseconds(0)); // every pass of the copy yields

    const struct {
        const char* failure;
        std::function<void()> whileYielding;
    } cases[] = {
        {"the document is asked for", [&] { db.QueryValue("SELECT count(*) FROM Players"); }},
        {"the document is changed", [&] { db.Execute("DELETE FROM Players"); }},
        {"the work stops", [] { throw Error("Stopped."); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        const WhenYielding interference(c.whileYielding);
        EXPECT_ANY_THROW(document->Save(file));
        EXPECT_FALSE(db.InTransaction());
        EXPECT_EQ(Dump(db), contents);
        EXPECT_EQ(ReadFile(file), before);
        EXPECT_EQ(Files().size(), 1);
    }
    SetYieldInterval(interval);

    document->Save(file);
    EXPECT_EQ(Dump(Document::Open(file)->quilloryDB()), contents);
}

// A link whose text climbs out of a linked folder leads elsewhere than its text alone says. The save is to
// go where the open went, and so is a path that climbs out of a linked folder itself.
TEST_F(DocumentTest, ASaveGoesIntoTheFileThatTheDocumentWasReadFrom)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath("docs") && QDir(folder.path()).mkpath("elsewhere/deep"));
    ASSERT_TRUE(QFile::link(folder.filePath("elsewhere/deep"), folder.filePath("docs/sub")));
    const QString link = folder.filePath("docs/Team.qlx");
    ASSERT_TRUE(QFile::link("sub/../b.qlx", link));
    const QString read = folder.filePath("elsewhere/b.qlx");
    const QString namesake = folder.filePath("docs/b.qlx");
    for (const QString& path : {read, namesake})
        Document::Create(Sport::basketball)->Save(path);

    for (const QString& path : {link, folder.filePath("docs/sub/../b.qlx")}) {
        SCOPED_TRACE(path.toStdString());
        const auto document = Document::Open(path);
        const QString name = QFileInfo(path).fileName();
        document->quilloryDB().Execute("INSERT INTO Players (Last) VALUES (?)", name);
        EXPECT_EQ(document->ChangeOnDisk(path), Document::DiskChange::None);
        document->Save(path);

        EXPECT_THAT(Rows(Document::Open(read)->quilloryDB(), "SELECT Last FROM Players"),
                    testing::Contains(name));
        EXPECT_THAT(Rows(Document::Open(namesake)->quilloryDB(), "SELECT Last FROM Players"), IsEmpty());
    }
}

// The engine makes names of its own beside the file that it writes, longer than that file's name.
TEST_F(DocumentTest, EveryNameThatTheFileSystemTakesIsSavedAndSavedAgain)
{
    for (const QString& name : {QString(238, u'n'), QString(242, u'n'), QString(245, u'n'),
                                QString(255, u'n'), QString(122, u'é') + u'x'}) {
        SCOPED_TRACE(QFile::encodeName(name).size());
        const QString path = folder.filePath(name);
        const auto document = Document::Create(Sport::baseball);
        for (const char* player : {"First", "Second"}) {
            document->quilloryDB().Execute("INSERT INTO Players (Last) VALUES (?)", player);
            EXPECT_NO_THROW(document->Save(path));
        }
        EXPECT_THAT(Rows(Document::Open(path)->quilloryDB(), "SELECT Last FROM Players ORDER BY ID"),
                    ElementsAre("First", "Second"));
        EXPECT_TRUE(QFile::remove(path));
        EXPECT_THAT(Files(), IsEmpty());
    }
}

// The engine opens no file of a longer path than it takes: such a document is refused, clearly and before
// anything is written, rather than saved where it could never be opened again. Up to that length it saves,
// however long its name, unless its folder leaves no room for the scratch file beside it.
TEST_F(DocumentTest, APathTooLongForTheEngineIsRefusedBeforeAnythingIsWritten)
{
    const QString deep = folder.filePath(QString(150, u'a') + u'/' + QString(150, u'b'));
    ASSERT_TRUE(QDir().mkpath(deep));
    const auto pathOf = [&](qsizetype bytes) {
        return deep + u'/' + QString(bytes - QFile::encodeName(deep).size() - 1, u'n');
    };
    const QString elsewhere = folder.filePath("Team.qlx");
    Document::Create(Sport::soccer)->Save(elsewhere);
    for (const qsizetype bytes : {495, 504}) {
        SCOPED_TRACE(bytes);
        const auto document = Document::Create(Sport::baseball);
        for (const char* player : {"First", "Second"}) {
            document->quilloryDB().Execute("INSERT INTO Players (Last) VALUES (?)", player);
            EXPECT_NO_THROW(document->Save(pathOf(bytes)));
        }
        EXPECT_THAT(Rows(Document::Open(pathOf(bytes))->quilloryDB(), "SELECT Last FROM Players ORDER BY ID"),
                    ElementsAre("First", "Second"));
        EXPECT_TRUE(QFile::remove(pathOf(bytes)));
    }
    for (const qsizetype bytes : {505, 520}) {
        SCOPED_TRACE(bytes);
        const QString path = pathOf(bytes);
        try {
            Document::Create(Sport::baseball)->Save(path);
            ADD_FAILURE() << "saved";
        } catch (const FileError& error) {
            EXPECT_EQ(error.Reason(),
                      u"Its path is %1 bytes long, and a document's path may have at most 504 bytes."_qs.arg(
                          bytes));
        }
        EXPECT_THAT(QDir(deep).entryList(QDir::Files | QDir::Hidden), IsEmpty());

        ASSERT_TRUE(QFile::copy(elsewhere, path));
        EXPECT_THROW(
            try { Document::Open(path); } catch (const FileError& error) {
                EXPECT_THAT(error.Reason().toStdString(), testing::HasSubstr("at most 504 bytes"));
                throw;
            },
            FileError);
        EXPECT_TRUE(QFile::remove(path));
    }

    // A short name deep down leaves no room for the scratch file beside it, whose name cannot be as short.
    const QString deeper = deep + u'/' + QString(490 - QFile::encodeName(deep).size() - 1, u'c');
    ASSERT_TRUE(QDir().mkpath(deeper));
    try {
        Document::Create(Sport::baseball)->Save(deeper + "/T.qlx");
        ADD_FAILURE() << "saved";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), u"Problem with the file '%1/T.qlx': Its folder's path is too long for the "
                                u"database engine to write a document there."_qs.arg(deeper)
                                    .toStdString());
    }
    EXPECT_THAT(QDir(deeper).entryList(QDir::Files | QDir::Hidden), IsEmpty());
}

TEST_F(DocumentTest, WhatIsNoDocumentIsRefusedAndLeftAlone)
{
    EXPECT_THROW(Document::Open(file), NotADocument);
    EXPECT_THAT(Files(), IsEmpty());

    const std::function<void()> makers[] = {
        [&] { ReplaceFile(file, ""); },
        [&] { ReplaceFile(file, QByteArray(4096, 'x')); },
        [&] { MakePlainDocument("DROP TABLE Games"); },
        [&] { MakePlainDocument("UPDATE Variables SET Value = 9 WHERE Name = 'SportID'"); },
        [&] { MakePlainDocument("UPDATE Variables SET Value = 4 WHERE Name = 'schema_version'"); },
        [&] {
            MakePlainDocument(
                "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = sql || '; ATTACH ''" +
                folder.filePath("planted") + "'' AS x' WHERE name = 'Games'");
        },
    };
    for (const auto& make : makers) {
        make();
        const QByteArray before = ReadFile(file);
        EXPECT_THROW(Document::Open(file), Error);
        EXPECT_EQ(ReadFile(file), before);
        EXPECT_EQ(Files().size(), 1);
    }
}

TEST_F(DocumentTest, AnUnencryptedDocumentIsEncryptedButNotUpgradedOnDisk)
{
    MakePlainDocument("UPDATE Variables SET Value = 2 WHERE Name = 'schema_version'");
    Document::Read(file);
    EXPECT_TRUE(IsUnencrypted(file));

    EXPECT_EQ(GetVariable(Document::Open(file)->quilloryDB(), "schema_version"), "3");

    EXPECT_FALSE(IsUnencrypted(file));
    EXPECT_EQ(GetVariable(*CopyToMemory(file), "schema_version"), "2");
}

TEST_F(DocumentTest, TheKeyIsAPreference)
{
    Globals::SystemPrefs().SetString("Document Key", "another's");
    Document::Create(Sport::baseball)->Save(file);
    EXPECT_NO_THROW(Document::Open(file));

    Globals::SystemPrefs().DeletePref("Document Key");
    EXPECT_THROW(Document::Open(file), NotADocument);
}

TEST(Variables, AreOneRowPerExactName)
{
    const auto document = Document::Create(Sport::baseball);
    Database& db = document->quilloryDB();
    SetVariable(db, "It's", "one");
    SetVariable(db, "It's", "");
    SetVariableBool(db, "it's", true);

    EXPECT_EQ(GetVariable(db, "It's", "default"), "");
    EXPECT_EQ(GetVariableInt(db, "It's", 7), 0);
    EXPECT_EQ(GetVariable(db, "it's"), "True");

    db.Execute("INSERT INTO Variables (Name, Value) VALUES (?, 'again')", "It's");
    EXPECT_EQ(GetVariable(db, "It's", "default"), "default");
    DeleteVariable(db, "It's");
    EXPECT_FALSE(HasVariable(db, "It's"));
}

TEST(Variables, EachStoredBoundAppliesOnlyIfItFitsTheScreen)
{
    const auto document = Document::Create(Sport::baseball);
    const auto restored = [&](QRect stored) {
        SetVariableBounds(document->quilloryDB(), "Window", stored);
        return GetVariableBounds(document->quilloryDB(), "Window", {50, 60, 900, 574}, {0, 20, 1400, 880});
    };
    EXPECT_EQ(restored({10, 30, 1000, 700}), QRect(10, 30, 1000, 700));
    EXPECT_EQ(restored({10, 5, 1391, 700}), QRect(10, 60, 900, 700));
    EXPECT_EQ(restored({2000, 30, 1000, 851}), QRect(50, 30, 900, 574));
}

} // namespace
} // namespace quillory
