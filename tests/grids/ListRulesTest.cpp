#include "grids/rules/ColumnSets.h"
#include "grids/rules/ListStructure.h"
#include "model/Document.h"
#include "model/db/Variables.h"
#include "model/lists/ListClass.h"
#include "platform/Dates.h"
#include "support/Rows.h"
#include "support/Test.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::Not;

QStringList Headings(const InputList& list)
{
    QStringList headings;
    for (const InputColumn& column : list.Columns())
        headings << column.field.aliasName;
    return headings;
}

QList<FieldDraft> Without(const InputList& list, const QString& expression)
{
    QList<FieldDraft> drafts = ListStructure::Load(list);
    drafts.removeIf([&](const FieldDraft& draft) { return draft.field.colExpression == expression; });
    return drafts;
}

FieldDraft NewField(const QString& name, CellKind kind = CellKind::WholeNumber)
{
    return {{.colExpression = name, .Show = true}, kind};
}

class ListRules : public testing::Test {
protected:
    ListRules()
    {
        db.Execute("INSERT INTO Players (First, Last, Jersey) VALUES ('Ann', 'Lee', '7')");
        db.Execute("INSERT INTO Stats (PlayerID, GameID, Saves) VALUES (1, 1, 4)");
    }

    void Save(InputList& list, const QList<FieldDraft>& drafts)
    {
        ListStructure::Save(list, document->sport(), drafts);
    }

    std::unique_ptr<Document> document = Document::Create(Sport::soccer);
    Database& db = document->quilloryDB();
    InputList roster{db, "Players", kRosterList, false};
    InputList scoring{db, "Stats", kFirstStatsList, true};
};

TEST(CellRules, ACellTakesWhatItsColumnHolds)
{
    using enum CellKind;
    const struct {
        QString typed;
        CellKind kind;
        bool notNull;
        Value stored;
    } cases[] = {
        {" 12 ", WholeNumber, true, 12},
        {"-3.0", WholeNumber, true, -3},
        {"", WholeNumber, true, 0},
        {" ", WholeNumber, false, {}},
        {".5", Decimal, true, 0.5},
        {"00", Text, false, "00"},
        {"5.10", Text, false, "5.10"},
        {ShortDate(QDate(2024, 4, 13)), Date, false, "2024-04-13"},
        {"2024-04-13", Date, false, "2024-04-13"},
        {"rained out", Date, false, "rained out"},
    };
    for (const auto& [typed, kind, notNull, stored] : cases)
        EXPECT_EQ(ParseCell(typed, kind, notNull), stored) << typed;

    for (const char* refused : {"3x", "1.5", "99999999999", "1e999", "-"})
        EXPECT_THROW(ParseCell(refused, WholeNumber, true), Error) << refused;
    EXPECT_THROW(ParseCell("1,5", Decimal, true), Error);
}

TEST_F(ListRules, TheIdLeadsWhateverTheDefinitionSaysAndOtherTablesAreReadOnly)
{
    db.Execute("UPDATE ListFields SET Show = 0 WHERE colExpression = 'Stats.ID'");
    db.Execute("UPDATE ListFields SET fieldOrder = 99 WHERE colExpression = 'ID'");
    roster.LoadColumns();
    scoring.LoadColumns();

    EXPECT_EQ(Headings(roster).first(2), QStringList({"ID", "First"}));
    EXPECT_EQ(Headings(roster).count("ID"), 1);
    EXPECT_EQ(scoring.Rows("JOIN Players ON Players.ID = PlayerID", {})[0][0].Id(), 1);
    EXPECT_THROW(scoring.Write(1, 0, "9"), Error);
    EXPECT_THROW(scoring.Write(1, scoring.FindColumn("Players.Jersey"), "9"), Error);
}

TEST_F(ListRules, AnExpressionCannotReadTheVariables)
{
    db.Execute("UPDATE ListFields SET colExpression = 'SELECT Value FROM Variables' WHERE aliasName = 'Age'");
    roster.LoadColumns();
    EXPECT_THROW(roster.Rows({}, {}), DatabaseError);
}

TEST_F(ListRules, AddedColumnsGetTheirKindsDefaultsAndGoByWholeNames)
{
    Save(scoring, ListStructure::Load(scoring)
                      << NewField("H") << NewField("HR", CellKind::Decimal)
                      << NewField("Fit", CellKind::CheckBox) << NewField("Note", CellKind::Text));
    scoring.Write(1, scoring.FindColumn("Stats.HR"), "2.5");
    Save(scoring, Without(scoring, "Stats.H"));

    EXPECT_FALSE(db.FindColumn("Stats", "H"));
    EXPECT_THAT(Rows(db, "SELECT HR, Fit, Note, Saves FROM Stats"), ElementsAre("2.5|1||4"));
    EXPECT_EQ(Headings(scoring).last(3), QStringList({"HR", "Fit", "Note"}));
    EXPECT_THAT(Rows(db, "SELECT name FROM sqlite_master"), Contains("GameID_idx"));
}

TEST_F(ListRules, ARefusedSaveChangesNothing)
{
    const QStringList before = Rows(db, "SELECT * FROM ListFields") + Rows(db, "SELECT * FROM Players");
    for (const char* name : {"", "two words", "x; DROP TABLE Stats", "select", "LAST", "Twin", "rowid"})
        EXPECT_THROW(Save(roster, Without(roster, "Age") << NewField("twin") << NewField(name)), Error)
            << name;

    QList<FieldDraft> drafts = Without(roster, "Age");
    drafts.removeAt(1);
    EXPECT_THROW(Save(roster, drafts), Error);
    EXPECT_EQ(Rows(db, "SELECT * FROM ListFields") + Rows(db, "SELECT * FROM Players"), before);
}

TEST_F(ListRules, ARemovedColumnLeavesTheOtherListsWorking)
{
    Save(roster, Without(roster, "Jersey"));
    scoring.LoadColumns();
    EXPECT_THAT(Headings(scoring), Not(Contains("Jersey")));
    EXPECT_EQ(scoring.Rows("JOIN Players ON Players.ID = PlayerID", {}).RecordCount(), 1);
}

TEST_F(ListRules, SetsAndTheSortStayWithTheirFields)
{
    db.Execute("UPDATE ListFields SET Show = colExpression IN ('ID', 'Last', 'Age') WHERE ListID = 1");
    ColumnSets::SaveSet(db, kRosterList, "Few");
    EXPECT_TRUE(DatabaseGlobals::GetVariable(db, "Saved Set 1Few").startsWith("True,False,True,False"));
    db.Execute("UPDATE ListFields SET Show = 1");
    roster.LoadColumns();
    roster.StoreSort({roster.FindColumn("Age"), -1});

    QList<FieldDraft> drafts = Without(roster, "Jersey");
    drafts.insert(1, NewField("Jersey"));
    std::reverse(drafts.begin() + 1, drafts.end());
    Save(roster, drafts);
    EXPECT_EQ(roster.Sort().column, roster.FindColumn("Age"));

    EXPECT_FALSE(ColumnSets::LoadSet(db, kRosterList, "few"));
    EXPECT_TRUE(ColumnSets::LoadSet(db, kRosterList, "Few"));
    roster.LoadColumns();
    EXPECT_THAT(Headings(roster), ElementsAre("ID", "Age", "Last"));
}

TEST_F(ListRules, ReportsAreNamedOnlyForColumnsTheyRead)
{
    RowId id = 10;
    for (const char* sql : {"SELECT sum(s.Saves) FROM Stats s", "SELECT Saves FROM Stats",
                            "SELECT s.SavesMade AS Saves, g.Saves, 'Saves' FROM Stats s"})
        ListClass{.ID = ++id, .Name = QString::number(id), .sqlSelect = sql}.AddToDatabase(db);
    EXPECT_THAT(ListStructure::ReportsUsing(db, "Stats", "Saves"), ElementsAre("11", "12"));
}

} // namespace
} // namespace quillory
