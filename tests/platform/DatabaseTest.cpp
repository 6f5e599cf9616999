#include "platform/Database.h"

#include "support/Test.h"

#include <QDir>
#include <QTemporaryDir>

namespace quillory {
namespace {

struct DatabaseTest : testing::Test {
    DatabaseTest()
    {
        db.Execute("CREATE TABLE Players (ID integer PRIMARY KEY, Last varchar, Active boolean NOT NULL "
                   "DEFAULT '1')");
        db.Execute("CREATE TABLE Variables (Name varchar, Value varchar)");
        db.Execute("INSERT INTO Players (Last) VALUES (?), (?)", "O'Neil", Value());
    }

    int Players() { return db.QueryValue("SELECT count(*) FROM Players").Int(); }

    Database db;
    QTemporaryDir folder;
};

TEST_F(DatabaseTest, RowsReadByNameAndNullReadsAsNothing)
{
    const RecordSet rows = db.Query("SELECT * FROM Players WHERE ID >= ?", Values{1});
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_EQ(rows[0]["LAST"].Text(), "O'Neil");
    EXPECT_TRUE(rows[0]["active"].Bool());
    EXPECT_EQ(rows.Fields()[2].type, FieldType::Boolean);
    EXPECT_TRUE(rows[1]["Last"].IsNull());
    EXPECT_EQ(rows[1]["Last"].Text(), "");
    EXPECT_FALSE(db.QueryValue("SELECT ?", QString()).IsNull());
    EXPECT_EQ(db.FindColumn("players", "ACTIVE")->Default, "'1'");
}

TEST_F(DatabaseTest, ABoundTextComesBackWhole)
{
    for (const QString& text : {u"Peña \U0001F94E"_qs, u"a\0b"_qs, QString(5000, u'€')})
        EXPECT_EQ(db.QueryValue("SELECT ?", text).Text(), text);
}

TEST_F(DatabaseTest, ACallIsExactlyOneStatement)
{
    for (const char* sql : {" ", "-- nothing", "DELETE FROM Players; SELECT 1", "SELECT ?"})
        EXPECT_THROW(db.Execute(sql), DatabaseError) << sql;
    EXPECT_THROW(db.Query("SELECT " + QuoteIdentifier("Missing") + " FROM Players"), DatabaseError);
    EXPECT_NO_THROW(db.Query("SELECT 1; -- fine"));
    EXPECT_EQ(Players(), 2);
}

TEST_F(DatabaseTest, TransactionsNestAndRollBackUnlessCommitted)
{
    {
        const Transaction outer(db);
        db.Execute("DELETE FROM Players WHERE ID = 1");
        {
            const Transaction abandoned(db);
            db.Execute("DELETE FROM Players");
        }
        EXPECT_EQ(Players(), 1);
        Transaction committed(db);
        db.Execute("DELETE FROM Players");
        committed.Commit();
    }
    EXPECT_EQ(Players(), 2);
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(DatabaseTest, ForeignSqlCanOnlySelect)
{
    const QStringList refused = {
        "DELETE FROM Players",
        "SELECT 1; DELETE FROM Players",
        "ATTACH '" + folder.filePath("x") + "' AS x",
        "PRAGMA table_info(Players)",
        "VACUUM",
        "BEGIN",
        "SELECT Value FROM variables",
        "SELECT (SELECT max(Value) FROM main.Variables) FROM Players",
        "SELECT sqlcipher_export('main')",
        "SELECT load_extension('x')",
        "SELECT fts3_tokenizer('simple')",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n",
    };
    for (const QString& sql : refused)
        EXPECT_THROW(db.QueryReadOnly(sql), DatabaseError) << sql;

    EXPECT_EQ(db.QueryReadOnly("SELECT count(*) FROM Players WHERE ID > ?", 0).At(0, 0).Int(), 2);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_NO_THROW(db.Execute("DELETE FROM Variables"));
}

TEST_F(DatabaseTest, AForeignQueryWithoutEndIsStopped)
{
    const auto countOfJoin = [](int tables) {
        return "SELECT count(*) FROM " + QStringList(tables, "Players").join(u',');
    };
    db.SetReadOnlyTimeLimit({});

    EXPECT_THAT([&] { db.QueryReadOnly(countOfJoin(50)); },
                testing::ThrowsMessage<DatabaseError>(testing::HasSubstr("took too long")));
    EXPECT_EQ(db.QueryValue(countOfJoin(18)).Int(), 1 << 18); // the program's own have no limit
}

TEST_F(DatabaseTest, ALongStatementCallsBackInPassesThatCannotTouchTheDatabase)
{
    const QString copy =
        "INSERT INTO Players (Last) SELECT a.Last FROM Players a, Players b, Players c, Players d, "
        "Players e, Players f, Players g, Players h, Players i, Players j";
    QList<qint64> steps;
    db.ExecuteInPasses(copy, [&](qint64 sofar) {
        steps << sofar;
        EXPECT_THROW(db.QueryValue("SELECT 1"), DatabaseError);
    });
    EXPECT_EQ(Players(), 2 + 1024);
    ASSERT_THAT(steps, testing::SizeIs(testing::Gt(2)));
    EXPECT_EQ(steps[1] - steps[0], Database::kStepsPerPass);

    // A failure in a pass stops the statement, which changes nothing, and comes out as it was.
    struct Stop {};
    EXPECT_THROW(db.ExecuteInPasses(copy, [](qint64) { throw Stop(); }), Stop);
    EXPECT_EQ(Players(), 2 + 1024);
    EXPECT_EQ(db.QueryValue("SELECT 1").Int(), 1);
}

TEST_F(DatabaseTest, ADefinitionCanOnlyCreateATableOrAnIndex)
{
    for (const char* sql :
         {"DROP TABLE Players", "CREATE TABLE a (b); DROP TABLE Players", "CREATE VIEW v AS SELECT 1",
          "CREATE TABLE c AS SELECT 1", "CREATE TEMP TABLE t (a)",
          "CREATE TRIGGER t AFTER INSERT ON Players BEGIN DELETE FROM Players; END"})
        EXPECT_THROW(db.ExecuteDefinition(sql), DatabaseError) << sql;

    db.ExecuteDefinition("CREATE INDEX byName ON Players (Last)");
    db.ExecuteDefinition("CREATE TABLE Trap (a UNIQUE, b DEFAULT (sqlcipher_export('main')))");
    EXPECT_THROW(db.Execute("INSERT INTO Trap (a) VALUES (1)"), DatabaseError);
}

TEST_F(DatabaseTest, AttachingCreatesNoFile)
{
    EXPECT_THROW(Attachment(db, "disk", folder.filePath("missing"), "key", Attachment::Access::Write),
                 DatabaseError);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
} // namespace quillory
