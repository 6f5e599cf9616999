#include "model/Document.h"
#include "model/db/TableRebuild.h"
#include "model/db/Variables.h"
#include "platform/Files.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"

#include <QDir>

namespace quillory {
namespace {

using namespace DatabaseGlobals;

struct UpgradesTest : testing::Test {
    // The oldest schema, cut down to the columns that the steps touch.
    UpgradesTest()
    {
        for (const char* sql : {
                 "CREATE TABLE Players (ID integer NOT NULL PRIMARY KEY, Last varchar, Inactive varchar "
                 "DEFAULT 'no')",
                 "CREATE TABLE Variables (ID integer NOT NULL PRIMARY KEY, Name varchar, Value varchar)",
                 "CREATE TABLE Stats (ID integer NOT NULL PRIMARY KEY, Batted boolean DEFAULT '1', Pitched "
                 "boolean, "
                 "Sacrafice integer, Interference integer, IP double)",
                 "CREATE TABLE Lists (ID integer NOT NULL PRIMARY KEY, Type integer, sqlSelect varchar)",
                 "CREATE TABLE ListFields (ID integer NOT NULL PRIMARY KEY, ListID integer, colExpression "
                 "varchar, "
                 "aliasName varchar, Alignment integer, fieldOrder integer, Show boolean, colWidth varchar, "
                 "Format varchar)",
                 "INSERT INTO Players (ID, Last) VALUES (7, 'Wood')",
                 "INSERT INTO Stats VALUES (3, 'True', 'False', 2, NULL, 5.5), (4, 1, NULL, NULL, 1, NULL)",
                 "INSERT INTO Lists VALUES (5, 0, 'SELECT s.Sacrafice WHERE S.Batted=''true''')",
                 "INSERT INTO ListFields (ListID, colExpression, fieldOrder) VALUES (1, 'ID', 1), (1, "
                 "'Last', 2)",
             })
            db.Execute(sql);
    }

    void Upgrade() { SportInterface(Sport::baseball).CheckSchemaVersion(db); }
    QStringList Roster()
    {
        return Rows(db, "SELECT colExpression FROM ListFields WHERE ListID = 1 ORDER BY fieldOrder");
    }

    ScriptedUser user;
    Database db;
};

TEST_F(UpgradesTest, TheOldestBaseballDocumentKeepsItsData)
{
    QDir(PreferencesFolder()).mkdir("Quillory Files");
    ReplaceFile(PreferencesFolder() + "/Quillory Files/MasterStyles.css", "mine");

    Upgrade();

    db.Execute("INSERT INTO Stats DEFAULT VALUES");
    EXPECT_THAT(Rows(db, "SELECT ID, Batted, Pitched, Sacrifice, Interference, IP, SacrificeFly, "
                         "FieldersChoice, PosInn6 FROM Stats"),
                ElementsAre("3|1|0|2|0|5.5|0|0|", "4|1|0|0|1|0|0|0|", "5|1|0|0|0|0|0|0|"));
    EXPECT_THAT(Rows(db, "SELECT sqlSelect, groupWithNext FROM Lists"),
                ElementsAre("SELECT s.Sacrifice WHERE s.batted='1'|"));
    EXPECT_THAT(Rows(db, "SELECT colExpression FROM ListFields WHERE aliasName = 'SF'"),
                ElementsAre("Stats.SacrificeFly"));
    EXPECT_THAT(Rows(db, "SELECT ID, Active FROM Players"), ElementsAre("7|1"));
    EXPECT_THAT(Roster(), ElementsAre("ID", "Active", "Last"));
    EXPECT_EQ(GetVariable(db, "MasterStyles.css"), "mine");
    EXPECT_EQ(GetVariable(db, "schema_version"), "14");
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(UpgradesTest, AUsersOwnActiveColumnIsRenamed)
{
    db.Execute("ALTER TABLE Players ADD COLUMN Active varchar NOT NULL DEFAULT 'maybe'");
    db.Execute("INSERT INTO ListFields (ListID, colExpression, fieldOrder) VALUES (2, 'Active', 1), (1, "
               "'Active', 3)");

    Upgrade();

    db.Execute("INSERT INTO Players DEFAULT VALUES");
    EXPECT_THAT(Rows(db, "SELECT Inactive, usrActive, Active FROM Players"),
                ElementsAre("no|maybe|1", "no|maybe|1"));
    EXPECT_THAT(Roster(), ElementsAre("ID", "Active", "Last", "usrActive"));
    EXPECT_THAT(Rows(db, "SELECT colExpression FROM ListFields WHERE ListID = 2"), ElementsAre("Active"));
    EXPECT_THAT(user.messages, ElementsAre(HasText("'Active' field has been renamed to 'usrActive'")));
}

TEST_F(UpgradesTest, AFailedStepChangesNothing)
{
    RemoveColumn(db, "Stats", "Interference");
    EXPECT_THROW(Upgrade(), DatabaseError);
    EXPECT_FALSE(HasVariable(db, "schema_version"));
    EXPECT_FALSE(db.FindColumn("Lists", "listOrder"));
}

TEST(Upgrades, ACurrentDocumentThatLostItsVersionLosesNothingElse)
{
    const ScriptedUser user;
    for (const Sport sport : kSports) {
        const auto document = Document::Create(sport);
        Database& db = document->quilloryDB();
        const QString tookPart = document->sport().StatsLists()[0].CheckedCol;
        db.Execute("INSERT INTO Stats (PlayerID, GameID) VALUES (1, 1)");
        if (sport == Sport::baseball)
            db.Execute("UPDATE Stats SET SacrificeFly = 2, FieldersChoice = 3");
        SetVariable(db, "ReportTemplate.htm", "mine");
        const auto contents = [&] {
            return Rows(db, "SELECT * FROM Stats") + Rows(db, "SELECT * FROM ListFields");
        };
        const QStringList before = contents();
        db.Execute("UPDATE Stats SET " + tookPart + " = 'True'");
        DeleteVariable(db, "schema_version");

        document->sport().CheckSchemaVersion(db);

        EXPECT_EQ(contents(), before);
        EXPECT_EQ(GetVariable(db, "ReportTemplate.htm"), "mine");
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST(TableRebuild, GoesByWholeNamesAndKeepsDefaultsAndIndexes)
{
    Database db;
    db.Execute("CREATE TABLE T (ID integer NOT NULL PRIMARY KEY, HR integer DEFAULT (1 + 1), H int, "
               "[Order] boolean, Day date, Jersey varchar)");
    db.Execute("CREATE INDEX byHR ON T (HR)");
    db.Execute("CREATE INDEX byH ON T (H)");
    db.Execute("INSERT INTO T VALUES (9, 1, 2, 1, NULL, '00')");

    RemoveColumn(db, "T", "h");
    RenameColumn(db, "T", "HR", "Homers");
    EXPECT_THROW(RenameColumn(db, "T", "Day", "Jersey"), DatabaseError);

    EXPECT_EQ(GetTableColumnDefinitions(db, "T", true),
              "ID integer NOT NULL DEFAULT '0' PRIMARY KEY,Homers integer DEFAULT (1 + 1),"
              "`Order` boolean DEFAULT '0',Day date,Jersey varchar DEFAULT ''");
    EXPECT_THAT(Rows(db, "SELECT * FROM T"), ElementsAre("9|1|1||00"));
    EXPECT_THAT(Rows(db, "SELECT name FROM sqlite_master WHERE type = 'index'"), ElementsAre("byHR"));
    EXPECT_EQ(FieldTypeDefaultToString(FieldType::Decimal), " DEFAULT '0'");
    EXPECT_THROW(RecreateTable(db, "Missing"), DatabaseError);
}

} // namespace
} // namespace quillory
