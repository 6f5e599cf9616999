#include "model/db/Variables.h"
#include "reporteditor/Formulas.h"
#include "reporteditor/ReportDraft.h"
#include "support/Rows.h"
#include "support/Test.h"
#include "support/TestHost.h"

namespace quillory {
namespace {

class Draft : public testing::Test {
protected:
    TestHost host;
    Database& db = host.quilloryDB();
    ReportDraft draft{db, std::nullopt};

    void AddColumn(const QString& formula)
    {
        draft.AddField();
        draft.report.Fields.last().colExpression = formula;
    }

    QStringList Stored()
    {
        return Rows(db, "SELECT l.ID, Name, Type, aliasName FROM Lists l LEFT JOIN ListFields f "
                        "ON f.ListID = l.ID WHERE Type > -1 ORDER BY fieldOrder");
    }
};

TEST_F(Draft, AFormulaIsTriedOnTheTablesItNamesAndCanOnlyRead)
{
    db.Execute("INSERT INTO Players (Last) VALUES ('Ames')");
    db.Execute("INSERT INTO Stats (PlayerID, GameID, Plate) VALUES (1, 1, 4)");
    const std::pair<const char*, const char*> cases[] = {
        {"1+1", "Syntax is Valid (2)"},
        {"P.Last", "Syntax is Valid (Ames)"},
        {"g.Opponent", "Syntax is Valid ()"},
        {"p.Last || g.Opponent", "Syntax is Valid ()"},
        {"count(s.Single + p.ID)", "Syntax is Valid (1)"},
        {"s.Nothing", "no such column: s.Nothing"},
        // A comment ends with the formula's line, and a column without its prefix is found where a report
        // finds it, among the statistics with their players and games.
        {"p.Last -- surname", "Syntax is Valid (Ames)"},
        {"1+1 -- two", "Syntax is Valid (2)"},
        {"sum(Plate) /* appearances */", "Syntax is Valid (4)"},
        {"upper(Last) || g.Opponent", "Syntax is Valid ()"},
        {"Nothing", "no such column: Nothing"},
    };
    const auto test = [&](const QString& formula) {
        draft.report.Fields = {{.colExpression = formula, .aliasName = "C"}};
        return draft.TestField(draft.report.Fields[0]);
    };
    for (const auto& [formula, message] : cases)
        EXPECT_EQ(test(formula).message, message);

    for (const char* formula : {"", "1; DELETE FROM Players", "(SELECT max(value) FROM Variables)"})
        EXPECT_FALSE(test(formula).valid) << formula;
    EXPECT_THAT(Rows(db, "SELECT Last FROM Players"), ElementsAre("Ames"));
}

// What a stored report runs, the editor saves: formulas with a comment, columns without their prefix.
TEST_F(Draft, AReportThatRunsCanBeSavedAgain)
{
    db.Execute("INSERT INTO Players (ID, Last) VALUES (1, 'Ames'), (2, 'Bell')");
    db.Execute("INSERT INTO Stats (PlayerID, GameID, Plate) VALUES (1, 1, 4), (1, 2, 3)");
    draft.report.Name = "Appearances";
    AddColumn("p.Last -- surname");
    AddColumn("sum(Plate)");
    draft.report.sqlAddOns = "GROUP BY p.ID";
    ASSERT_EQ(draft.Save(), "");
    EXPECT_THAT(Rows(db, draft.report.sqlSelect), ElementsAre("Ames|7"));
    EXPECT_THAT(Stored(), testing::SizeIs(2));
}

TEST_F(Draft, TheDocumentsOwnFavouritesComeBeforeTheSports)
{
    DatabaseGlobals::SetVariable(db, "Favorites Player",
                                 "Runs\tCAST(s.Runs AS Int) AS R\t#0\tmore\rBare\tword\r");
    EXPECT_THAT(FavoritesOf(db, host.sport(), ReportKind::Player),
                ElementsAre(Favorite{"Runs", "CAST(s.Runs AS Int)", "R", "#0"},
                            Favorite{"Bare", "", "word", ""}, Favorite{}));
    EXPECT_EQ(FavoritesOf(db, host.sport(), ReportKind::Game), ReadFavorites(host.sport().kCommonGame()));
    EXPECT_THAT(FavoritesOf(db, host.sport(), ReportKind::Link), IsEmpty());
}

TEST_F(Draft, AFaultyReportIsRefusedWithItsReason)
{
    const QString wrongField = "One or more fields do not have correct syntax in the 'Result' field.";
    EXPECT_EQ(draft.Save(), "Report must have at least one field");
    AddColumn("s.Nothing");
    EXPECT_EQ(draft.Save(), wrongField);
    draft.report.Name.clear();
    EXPECT_EQ(draft.Save(), "Report Name is required");

    draft.report.Name = "Runs";
    draft.report.Fields[0] = {.colExpression = "s.Runs"};
    EXPECT_EQ(draft.Save(), wrongField);
    draft.report.Fields[0].aliasName = "R";
    draft.report.sqlAddOns = "WHERE nothing = 1";
    draft.report.sqlSelect = "What it held as a text";
    EXPECT_EQ(draft.Save(), "; Error: 1 - no such column: nothing");

    EXPECT_EQ(draft.report.sqlSelect, "What it held as a text");
    EXPECT_THAT(Stored(), IsEmpty());
}

// With totals the report runs each column's totals form too, and so does the test.
TEST_F(Draft, TheTestOfAColumnWithTotalsAgreesWithTheSave)
{
    db.Execute("INSERT INTO Stats (PlayerID, GameID, Plate, Runs) VALUES (1, 1, 4, 2)");
    draft.report.Name = "Totals";
    draft.report.Type = ReportKind::Player;
    draft.report.usingTotals = true;
    const std::pair<const char*, bool> cases[] = {
        {"s.Runs*1.0/s.Plate", true},   {"CAST(s.Runs AS INTEGER)", true}, {"s.Runs IN (1, 2)", true},
        {"max(s.Plate, s.Runs)", true}, {"s.Runs + (s.Plate", false},      {"s.Runs + s.Nothing", false},
    };
    for (const auto& [formula, sound] : cases) {
        draft.report.Fields = {{.colExpression = formula, .aliasName = "R", .Format = "#0"}};
        EXPECT_EQ(draft.TestField(draft.report.Fields[0]).valid, sound) << formula;
        EXPECT_EQ(draft.Save().isEmpty(), sound) << formula;
    }
}

TEST_F(Draft, ASaveThatFailsHalfWayKeepsTheStoredReport)
{
    AddColumn("p.Last");
    ASSERT_EQ(draft.Save(), "");
    db.Execute("CREATE UNIQUE INDEX Once ON ListFields (ListID) WHERE ListID = 5");

    draft.report.Name = "Changed";
    AddColumn("p.First");
    EXPECT_THROW((void)draft.Save(), DatabaseError);
    EXPECT_THAT(Stored(), ElementsAre("5|New Report|0|Field0"));
}

TEST_F(Draft, ATextOrLinkGetsItsFirstContentsOnlyOnce)
{
    draft.report.Type = ReportKind::Link;
    ASSERT_EQ(draft.Save(), "");
    EXPECT_TRUE(ReportDraft(db, 5).report.sqlSelect.startsWith("http://www.example.com\r{ Enter"));

    draft.report.Type = ReportKind::TextArea;
    draft.report.sqlSelect = "Go team";
    ASSERT_EQ(draft.Save(), "");
    EXPECT_EQ(ReportDraft(db, 5).report.sqlSelect, "Go team");
}

TEST(Favorites, EachFitsIntoAReportWithTotals)
{
    for (const Sport sport : kSports) {
        TestHost host(sport);
        for (const ReportKind kind : {ReportKind::Overall, ReportKind::Player, ReportKind::Game}) {
            ReportDraft draft(host.quilloryDB(), std::nullopt);
            draft.report.Type = kind;
            draft.report.usingTotals = true;
            const QList<Favorite> favorites = FavoritesOf(host.quilloryDB(), host.sport(), kind);
            EXPECT_GT(favorites.size(), 5);
            for (const Favorite& favorite : favorites) {
                draft.report.Fields = {{.colExpression = favorite.formula,
                                        .aliasName = favorite.heading,
                                        .Format = favorite.format}};
                EXPECT_EQ(draft.Save(), "") << favorite.name;
            }
        }
    }
}

} // namespace
} // namespace quillory
