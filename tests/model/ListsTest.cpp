#include "model/lists/ReportSql.h"
#include "support/Rows.h"
#include "support/Test.h"
#include "support/TestHost.h"

namespace quillory {
namespace {

struct ListsTest : testing::Test {
    ListsTest()
    {
        db.Execute("INSERT INTO Games (Opponent) VALUES ('Owls'), ('Owls'), ('Nowhere')");
        db.Execute("INSERT INTO Stats (PlayerID, GameID, Plate, Single) VALUES (1, 1, 4, 1), (1, 2, 4, 1), "
                   "(2, 3, 2, 2)");
    }

    static ListClass GameLog(const QString& clauses)
    {
        return {.ID = 9,
                .Name = "Log",
                .Fields = {{.colExpression = "s.Single*1.0/s.Plate",
                            .aliasName = "Avg.",
                            .fieldOrder = 3,
                            .Format = "#.000"},
                           {.colExpression = "g.Opponent",
                            .aliasName = "Opponent",
                            .fieldOrder = 1,
                            .Format = "TOTALS"},
                           {.colExpression = "CAST(s.Plate AS INTEGER)",
                            .aliasName = "PA",
                            .fieldOrder = 2,
                            .Format = "#0"}},
                .Type = ReportKind::Player,
                .sqlAddOns = clauses,
                .usingTotals = true};
    }

    TestHost host;
    Database& db = host.quilloryDB();
};

TEST_F(ListsTest, APlayerReportKeepsEqualGamesApartAndSumsThem)
{
    ListClass report = GameLog("WHERE s.PlayerID = #idx# -- the chosen one");
    ASSERT_EQ(report.CreateSQLSelectStatement(db), "");
    EXPECT_THAT(Rows(db, ReportSql::ForChoice(report.sqlSelect, 1)),
                ElementsAre("Owls|4|0.25", "Owls|4|0.25", "TOTALS|8|0.25"));
}

TEST_F(ListsTest, OverallTotalsTakeTheWholeConditionAndNoGrouping)
{
    ListClass report{
        .Fields = {{.colExpression = "s.PlayerID", .aliasName = " Exists ", .Format = "It's all"},
                   {.colExpression = "sum(s.Plate)", .aliasName = "Coach's", .Format = "#0"}},
        .sqlAddOns = "where s.Plate > 0\nAND s.GameID IN (SELECT ID FROM Games WHERE ID > 1 ORDER BY ID) "
                     "AND s.Plate < 9. GROUP BY s.PlayerID",
        .usingTotals = true};
    ASSERT_EQ(report.CreateSQLSelectStatement(db), "");
    EXPECT_THAT(Rows(db, report.sqlSelect), ElementsAre("1|4", "2|2", "It's all|6"));
}

TEST_F(ListsTest, ClausesAndTotalsComeBackFromAStoredStatement)
{
    for (const char* clauses : {"", "WHERE g.Opponent <> 'Nowhere UNION x'\nGROUP BY g.ID\n",
                                "WHERE CAST(s.Plate AS INTEGER) IN (SELECT 1 UNION SELECT 4)",
                                "JOIN Games h ON h.ID = s.GameID WHERE h.ID > 0"}) {
        for (const bool totals : {false, true}) {
            ListClass report = GameLog(clauses);
            report.usingTotals = totals;
            ASSERT_EQ(report.CreateSQLSelectStatement(db), "");
            report.DeleteFromDatabase(db);
            report.AddToDatabase(db);

            const auto loaded = ListClass::CreateFromDatabase(db, report.ID);
            EXPECT_EQ(loaded.value().sqlAddOns, clauses);
            EXPECT_EQ(loaded.value().usingTotals, totals);
            EXPECT_EQ(ListClass::ReBuildSQLSelectStatement(db, report.ID), report.sqlSelect);
        }
    }
    const auto older =
        ReportSql::ReadTail("SELECT 1 AS 'Limit' FROM Stats s WHERE 1 UNION SELECT 2 FROM Stats s");
    EXPECT_EQ(older.clauses, "WHERE 1");
    EXPECT_TRUE(older.hasTotals);
}

// The FROM of a report over the statistics with their players and games.
constexpr char kJoined[] =
    "Stats s LEFT JOIN Players p ON p.ID = s.PlayerID LEFT JOIN Games g ON g.ID = s.GameID ";

// A report that names only players or only games selects from that table alone, so that it lists those
// without statistics too; everything else takes every statistics row with its player and game.
TEST_F(ListsTest, AReportSelectsFromTheTablesItsColumnsAndClausesName)
{
    const QString joined = kJoined;
    const struct {
        QStringList expressions;
        QString clauses;
        QString from;
    } cases[] = {
        {{"p.Jersey", "trim(P.Last || ' vs. ' || 'g.x')"}, "GROUP BY p.ID", "Players p "},
        {{"g.Opponent"}, "WHERE g.ID > 0 /* s.Plate */ GROUP BY g.ID", "Games g "},
        {{"g.Opponent", "count(*)"},
         "WHERE g.ID IN (SELECT GameID FROM Stats WHERE Stats.Plate > 0)",
         "Games g "},
        {{"p.Last"}, "WHERE s.Plate > 0", joined},
        {{"p.Last", "g.Opponent"}, "", joined},
        {{"p.Last || s.\"Plate\""}, "", joined},
        {{"count(*)"}, "", joined},
    };
    for (const auto& [expressions, clauses, from] : cases) {
        ListClass report{.ID = 9, .Name = "From", .sqlAddOns = clauses, .usingTotals = true};
        for (const QString& expression : expressions)
            report.Fields << ListFieldsClass{.colExpression = expression, .aliasName = "C", .Format = "#0"};
        EXPECT_EQ(report.CreateSQLSelectStatement(db), "") << report.sqlSelect;
        EXPECT_EQ(report.sqlSelect.count(" FROM " + from), 2);

        report.AddToDatabase(db);
        const ListClass loaded = ListClass::CreateFromDatabase(db, report.ID).value();
        EXPECT_EQ(loaded.sqlAddOns, clauses);
        EXPECT_TRUE(loaded.usingTotals);
        EXPECT_EQ(ListClass::ReBuildSQLSelectStatement(db, report.ID), report.sqlSelect);
        report.DeleteFromDatabase(db);
    }
}

TEST_F(ListsTest, AReportOfPlayersAloneListsThoseWithoutStatisticsAndTakesTheChoice)
{
    db.Execute("INSERT INTO Players (ID, Last) VALUES (1, 'Abel'), (2, 'Bell'), (3, 'Cole')");
    ListClass roster{.Fields = {{.colExpression = "p.Last", .aliasName = "Player", .Format = "TOTALS"},
                                {.colExpression = "count(*)", .aliasName = "N", .Format = "#0"}},
                     .sqlAddOns = "GROUP BY p.ID",
                     .usingTotals = true};
    ASSERT_EQ(roster.CreateSQLSelectStatement(db), "");
    EXPECT_THAT(Rows(db, roster.sqlSelect), ElementsAre("Abel|1", "Bell|1", "Cole|1", "TOTALS|3"));

    ListClass card{.Fields = {{.colExpression = "p.Last", .aliasName = "Player"}},
                   .Type = ReportKind::Player,
                   .sqlAddOns = "WHERE p.ID = #idx#"};
    ASSERT_EQ(card.CreateSQLSelectStatement(db), "");
    EXPECT_THAT(Rows(db, ReportSql::ForChoice(card.sqlSelect, 3)), ElementsAre("Cole"));
}

// One totals row, which adds up the rows: the statistics of a game log, named with "s." or without it, and
// the players or games of a report that lists them alone.
TEST_F(ListsTest, TotalsAddUpTheRowsOfTheTableThatGivesThem)
{
    db.Execute(
        "INSERT INTO Players (ID, Last, Age) VALUES (1, 'Abel', '15'), (2, 'Bell', NULL), (3, 'Cole', '16')");
    db.Execute("INSERT INTO Stats (PlayerID, GameID, Plate, Single) VALUES (1, 3, 5, 0)");
    const auto field = [](const QString& expression, const QString& format) {
        return ListFieldsClass{.colExpression = expression, .aliasName = "C", .Format = format};
    };
    const struct {
        ListClass report;
        QStringList rows;
    } cases[] = {
        {{.Fields = {field("g.Opponent", "TOTALS"), field("Plate", "#0"), field("s.Single", "#0")},
          .Type = ReportKind::Player,
          .sqlAddOns = "WHERE s.PlayerID = #idx#"},
         {"Owls|4|1", "Owls|4|1", "Nowhere|5|0", "TOTALS|13|2"}},
        {{.Fields = {field("g.Opponent", "TOTALS"), field("round(s.Single*1.0/s.Plate, 3)", "#0.000")},
          .Type = ReportKind::Player,
          .sqlAddOns = "WHERE s.PlayerID = #idx#"},
         {"Owls|0.25", "Owls|0.25", "Nowhere|0", "TOTALS|0.154"}},
        {{.Fields = {field("g.Opponent", "TOTALS"),
                     field("CASE WHEN s.Single > 0 THEN s.Plate*2 ELSE 0 END", "#0"),
                     field("Plate IN (4, 5) + (s.Plate > (s.Single - 1))", "#0")},
          .Type = ReportKind::Player,
          .sqlAddOns = "WHERE s.PlayerID = #idx#"},
         {"Owls|8|2", "Owls|8|2", "Nowhere|0|2", "TOTALS|16|6"}},
        {{.Fields = {field("g.Opponent", "TOTALS"), field("sum(s.Plate)", "#0"), field("count(*)", "#0")},
          .Type = ReportKind::Player,
          .sqlAddOns = "WHERE s.PlayerID = #idx# -- by opponent\nGROUP BY g.Opponent HAVING count(*) > 0"},
         {"Nowhere|5|1", "Owls|8|2", "TOTALS|13|3"}},
        {{.Fields = {field("p.Last", "TOTALS"), field("p.Age", "#"), field("count(*)", "#0")},
          .sqlAddOns = "GROUP BY p.ID"},
         {"Abel|15|1", "Bell||1", "Cole|16|1", "TOTALS|31|3"}},
        {{.Fields = {field("g.Opponent", "TOTALS"), field("ID * 2", "#0")}, .sqlAddOns = "GROUP BY g.ID"},
         {"Owls|2", "Owls|4", "Nowhere|6", "TOTALS|12"}},
    };
    for (auto [report, rows] : cases) {
        report.usingTotals = true;
        const QString refused = report.CreateSQLSelectStatement(db);
        EXPECT_EQ(refused, "") << report.sqlSelect;
        if (refused.isEmpty()) {
            EXPECT_EQ(Rows(db, ReportSql::ForChoice(report.sqlSelect, 1)), rows) << report.sqlSelect;
        }
    }
}

// A formula's comment ends with the formula, and one that would take in the rest of the statement, or make
// more than one column of it, is refused.
TEST_F(ListsTest, NoFormulaRunsIntoWhatFollowsIt)
{
    ListClass report = GameLog("WHERE s.PlayerID = #idx#");
    report.Fields[1].colExpression = "g.Opponent -- versus";
    report.Fields[2].colExpression = "CAST(s.Plate AS INTEGER) -- PA";
    ASSERT_EQ(report.CreateSQLSelectStatement(db), "");
    EXPECT_THAT(Rows(db, ReportSql::ForChoice(report.sqlSelect, 1)),
                ElementsAre("Owls|4|0.25", "Owls|4|0.25", "TOTALS|8|0.25"));

    report.AddToDatabase(db);
    const ListClass loaded = ListClass::CreateFromDatabase(db, report.ID).value();
    EXPECT_EQ(loaded.sqlAddOns, "WHERE s.PlayerID = #idx#");
    EXPECT_TRUE(loaded.usingTotals);
    EXPECT_EQ(ListClass::ReBuildSQLSelectStatement(db, report.ID), report.sqlSelect);

    // As an earlier version stored it, with the rest of the line inside the comment.
    const ReportSql::Tail older = ReportSql::ReadTail(QString(report.sqlSelect).remove(u'\n'));
    EXPECT_EQ(older.clauses, "WHERE s.PlayerID = #idx#");
    EXPECT_TRUE(older.hasTotals);

    for (const char* open : {"'Owls' /* team", "'Owls", "\"Opponent", "g.Opponent, g.ID"}) {
        ListClass refused = GameLog("WHERE s.PlayerID = #idx#");
        refused.Fields[1].colExpression = open;
        EXPECT_THAT(refused.CreateSQLSelectStatement(db), HasText("formula of \"Opponent\" has a")) << open;
    }
    EXPECT_EQ(GameLog("WHERE s.PlayerID = #idx# /* the chosen").CreateSQLSelectStatement(db),
              "Error: The additional instructions have a comment that is not closed with */.");
}

// A statistics column without its "s." is found under the join alone, while a table's own columns, a column
// that the user added, headings, functions, types and subqueries over other tables leave that table alone.
TEST_F(ListsTest, ATableStandsAloneOnlyWhenEveryColumnNamedIsItsOwn)
{
    db.Execute("ALTER TABLE Players ADD COLUMN Nickname VARCHAR NOT NULL DEFAULT ''");
    db.Execute("INSERT INTO Players (ID, Last, Nickname) VALUES (1, 'Abel', 'Ace'), (2, 'Bell', 'Bee'), "
               "(3, 'Cole', 'Cy')");
    const QString joined = kJoined;
    const struct {
        QStringList expressions;
        QString clauses;
        QString from;
        QStringList rows;
    } cases[] = {
        {{"p.Last", "sum(Plate)"}, "GROUP BY p.ID", joined, {"Abel|8", "Bell|2"}},
        {{"p.Last", "p.ID"}, "WHERE Single > 1", joined, {"Bell|2"}},
        {{"p.Last", "\"Plate\""}, "WHERE [Single] > 1", joined, {"Bell|2"}},
        {{"p.Last", "`Plate`"}, "", joined, {"Abel|4", "Abel|4", "Bell|2"}},
        {{"g.Opponent", "count(*)"}, "WHERE PlayerID = 1 GROUP BY g.ID", joined, {"Owls|1", "Owls|1"}},
        {{"p.Last", "Nickname"},
         "WHERE ID <> #idx# AND Nickname LIKE 'c%' COLLATE NOCASE",
         "Players p ",
         {"Cole|Cy"}},
        {{"upper(p.Last)", "CAST(p.ID AS INTEGER)"},
         "ORDER BY Player DESC LIMIT 1",
         "Players p ",
         {"COLE|3"}},
        {{"p.Last", "(SELECT sum(Plate) FROM Stats t WHERE t.PlayerID = p.ID)"},
         "WHERE p.ID IN (SELECT PlayerID FROM Stats)",
         "Players p ",
         {"Abel|8", "Bell|2"}},
        {{"Opponent", "g.ID"},
         "WHERE Opponent <> 'Nowhere' AND x'00' <> ''",
         "Games g ",
         {"Owls|1", "Owls|2"}},
        {{"p.Last", "p.ID"}, "WHERE p.ID IN (SELECT GameID FROM Games WHERE Plate > 3)", joined, {}},
    };
    for (const auto& [expressions, clauses, from, rows] : cases) {
        ListClass report{.ID = 9, .Name = "From", .sqlAddOns = clauses};
        for (const QString& expression : expressions) {
            const QString heading = report.Fields.isEmpty() ? "Player" : "N";
            report.Fields << ListFieldsClass{.colExpression = expression, .aliasName = heading};
        }
        ASSERT_EQ(report.CreateSQLSelectStatement(db), "") << report.sqlSelect;
        EXPECT_THAT(report.sqlSelect, HasText(" FROM " + from));
        if (!rows.isEmpty()) {
            EXPECT_EQ(Rows(db, ReportSql::ForChoice(report.sqlSelect, 0)), rows) << report.sqlSelect;
        }

        // As an earlier version stored it, under the join whatever it named.
        report.sqlSelect.replace(" FROM " + from, " FROM " + joined);
        report.AddToDatabase(db);
        EXPECT_THAT(ListClass::ReBuildSQLSelectStatement(db, report.ID), HasText(" FROM " + from));
        report.DeleteFromDatabase(db);
    }
}

// A subquery's names end where its parenthesis closes; one qualified by a subquery's alias is its own only
// when that table has the column, as the engine looks further out for one that it lacks; a name before a dot,
// even an empty one, qualifies the name after it, with blanks between them or not; and a word that no table
// has as a column, such as this engine's WITH or a later one's NULLS and OVER, leaves a table alone. The
// engine has neither windows nor NULLS LAST, and refuses them under either FROM.
TEST_F(ListsTest, OnlyColumnsThatTheJoinBringsKeepIt)
{
    db.Execute("INSERT INTO Players (ID, Last) VALUES (1, 'Abel'), (2, 'Bell'), (3, 'Cole')");
    const QString joined = kJoined;
    const struct {
        QStringList expressions;
        QString clauses;
        QString from;
        QString refusal; // empty for a report that runs
    } cases[] = {
        {{"p.Last", "(SELECT max(Plate) FROM Stats) - (Plate)"}, "", joined, ""},
        {{"p.Last", "coalesce((SELECT sum(Runs) FROM Stats), (Runs))"}, "", joined, ""},
        {{"p.Last"}, "ORDER BY (SELECT 1 FROM Stats LIMIT 1), (Plate)", joined, ""},
        {{"p.Last", "(SELECT max(Plate) FROM Stats s) - ((Plate))"}, "", joined, ""},
        {{"p.Last", "(SELECT max(Plate) FROM Stats) - (p.ID)"}, "", "Players p ", ""},
        {{"p.Last", "(SELECT max(s.Plate) FROM Games s)"}, "", joined, ""},
        {{"p.Last", "(SELECT max(t.Plate - s . Plate) FROM Stats t, Games s)"}, "", joined, ""},
        {{"g.Opponent", "(SELECT p.Last FROM Stats p LIMIT 1)"}, "", joined, ""},
        {{"p.Last"}, "WHERE EXISTS (SELECT 1 FROM Players s WHERE s.ID = s.PlayerID)", joined, ""},
        {{"p.Last", "(SELECT max(s.Plate) FROM Stats s WHERE s.PlayerID = p.ID)"}, "", "Players p ", ""},
        {{"p.Last", "(WITH t(n) AS (SELECT 2) SELECT t.n FROM t)"}, "", "Players p ", ""},
        {{"p.Last", "\"\".x"}, "", joined, "no such column: .x"},
        {{"p.Last", "[].x"}, "", joined, "no such column: .x"},
        {{"p.Last", "(WITH t(n) AS (SELECT 2) SELECT n FROM t)"}, "", "Players p ", ""},
        {{"p.Last"}, "ORDER BY p.Last NULLS LAST", "Players p ", "near \"NULLS\": syntax error"},
        {{"p.Last", "sum(p.ID) OVER (ORDER BY p.ID ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)"},
         "",
         "Players p ",
         "near \"(\": syntax error"},
    };
    for (const auto& [expressions, clauses, from, refusal] : cases) {
        ListClass report{.Name = "From", .sqlAddOns = clauses};
        for (const QString& expression : expressions)
            report.Fields << ListFieldsClass{.colExpression = expression, .aliasName = "C"};
        const QString result = report.CreateSQLSelectStatement(db);
        if (refusal.isEmpty()) {
            EXPECT_EQ(result, "") << report.sqlSelect;
        } else {
            EXPECT_THAT(result, HasText(refusal)) << report.sqlSelect;
        }
        EXPECT_THAT(report.sqlSelect, HasText(" FROM " + from)) << expressions.last() << clauses;
    }
}

TEST_F(ListsTest, ARefusedReportGivesItsOwnError)
{
    ListClass report = GameLog("");
    report.usingTotals = false;
    report.Fields[0].colExpression = "s.Nothing1";
    EXPECT_EQ(report.CreateSQLSelectStatement(db), "Error: 1 - no such column: s.Nothing1");
    EXPECT_THAT(GameLog("ORDER BY 1").CreateSQLSelectStatement(db),
                HasText("ORDER BY clause should come after"));
    EXPECT_THAT(GameLog("; DELETE FROM Stats").CreateSQLSelectStatement(db), HasText("Error: "));
    EXPECT_THROW(ListClass::ReBuildSQLSelectStatement(db, 99), Error);
}

TEST_F(ListsTest, StoringIsAllOrNothingAndUpdatingKeepsTheOrder)
{
    ListClass report = GameLog("");
    db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON ListFields WHEN new.aliasName = 'PA' BEGIN SELECT "
               "raise(ABORT, 'no'); END");
    EXPECT_THROW(report.AddToDatabase(db), DatabaseError);
    EXPECT_THAT(
        Rows(db, "SELECT ID FROM Lists WHERE ID = 9 UNION SELECT ID FROM ListFields WHERE ListID = 9"),
        IsEmpty());

    db.Execute("DROP TRIGGER refuse");
    report.AddToDatabase(db);
    db.Execute("UPDATE Lists SET Type = '2:5' WHERE ID = 9");
    report = ListClass::CreateFromDatabase(db, 9).value();
    report.listOrder = 5;
    report.Fields[0].aliasName = "Versus";
    report.Fields.append({.ListID = 9, .colExpression = "s.RBI", .fieldOrder = 4});
    report.UpdateDatabase(db);

    EXPECT_THAT(Rows(db, "SELECT Type, listOrder FROM Lists WHERE ID = 9"), ElementsAre("2|0"));
    EXPECT_THAT(Rows(db, "SELECT aliasName FROM ListFields WHERE ListID = 9 ORDER BY fieldOrder"),
                ElementsAre("Versus", "PA", "Avg.", "s.RBI"));
}

// Each operand that names a summed column is summed whole; a function keeps its other arguments, and what
// aggregates already, or belongs to a subquery, stays as it is.
TEST(ReportSql, TotalsAreRewrittenAsText)
{
    const ReportSql::SummedColumns stats{"s", {"plate", "runs"}};
    const ReportSql::SummedColumns players{"p", {"age", "jersey"}};
    const struct {
        QString expression;
        QString totals;
        ReportSql::SummedColumns columns;
    } cases[] = {
        {"(s.H+s.BB)*1.0/(s.AB)", "(sum(s.H)+sum(s.BB))*1.0/(sum(s.AB))", stats},
        {"CAST(s.PTS AS INTEGER)", "sum(CAST(s.PTS AS INTEGER))", stats},
        {"s.EarnedRuns*27.0/CAST(s.IP*3+0.5 AS INTEGER)",
         "sum(s.EarnedRuns)*27.0/sum(CAST(s.IP*3+0.5 AS INTEGER))", stats},
        {"s.H + s.BB", "sum(s.H )+sum( s.BB)", stats},
        {"p.Jersey", "p.Jersey", stats},
        {"Plate", "sum(Plate)", stats},
        {"\"Runs\"*1.0/[plate]", "sum(\"Runs\")*1.0/sum([plate])", stats},
        {"round(s.Runs*1.0/s.Plate, 3)", "round(sum(s.Runs)*1.0/sum(s.Plate), 3)", stats},
        {"ifnull(Runs, 0) + 1", "ifnull(sum(Runs), 0) + 1", stats},
        {"1 + CAST(Plate AS REAL)/s.Runs", "1 +sum( CAST(Plate AS REAL))/sum(s.Runs)", stats},
        {"max(s.Runs, 1) - max(s.Runs)", "max(sum(s.Runs), 1) - max(s.Runs)", stats},
        {"sum(s.Runs)*1.0/count(DISTINCT s.GameID)", "sum(s.Runs)*1.0/count(DISTINCT s.GameID)", stats},
        {"Runs -- per game, s.Runs", "sum(Runs )-- per game, s.Runs", stats},
        {"s.Runs || ' (s.x-1)'", "sum(s.Runs || ' (s.x-1)')", stats},
        {"(SELECT max(Plate) FROM Stats) - (Plate)", "(SELECT max(Plate) FROM Stats) - (sum(Plate))", stats},
        {"upper(Plates) || Runs(x)", "upper(Plates) || Runs(x)", stats},
        {"CASE WHEN s.Plate > 0 THEN Runs*2 ELSE 0 END + 1",
         "sum(CASE WHEN s.Plate > 0 THEN Runs*2 ELSE 0 END )+ 1", stats},
        {"2*case when Runs > 1 then CASE WHEN (Plate) > 3 THEN Plate/2 END end",
         "2*sum(case when Runs > 1 then CASE WHEN (Plate) > 3 THEN Plate/2 END end)", stats},
        {"Runs NOT IN (1, 2) - s.Runs > (Plate - 3)", "sum(Runs NOT IN (1, 2) )-sum( s.Runs > (Plate - 3))",
         stats},
        {"s.Runs || (Plate) || max(Runs)", "s.Runs || (Plate) || max(Runs)", stats},
        {"MyCase + Cases", "MyCase + Cases", stats},
        {"p.Age", "sum(p.Age)", players},
        {"Age*2 + s.Runs", "sum(Age)*2 + s.Runs", players},
        {"(SELECT sum(Plate) FROM Stats t WHERE t.PlayerID = p.ID)",
         "sum((SELECT sum(Plate) FROM Stats t WHERE t.PlayerID = p.ID))", players},
        {"count(*) + sum(p.Age)", "count(*) + sum(p.Age)", players},
        {"CASE WHEN count(*) > 1 THEN max(Age) END", "CASE WHEN count(*) > 1 THEN max(Age) END", players},
        {"Age * CAST(count(*) AS REAL)", "sum(Age )* CAST(count(*) AS REAL)", players},
    };
    for (const auto& [expression, totals, columns] : cases)
        EXPECT_EQ(ReportSql::AddSumToExpression(expression, columns), totals) << expression;
}

TEST(ListText, IsReadAndWritten)
{
    const ListClass list =
        ListClass::FromText("3;Bat;Stats;;TRUE;-1;-1;1\r3;Stats.Position;Pos;2;24;FALSE;1*;;more\r");
    EXPECT_EQ(list.ExportReportAsText(),
              "3;Bat;Stats;;True;-1;-1;1;-1;0\n3;Stats.Position;Pos;2;24;False;1*;");
    EXPECT_EQ(ListClass::FromText(list.ExportReportAsText("\t"), "\t").Fields, list.Fields);

    EXPECT_THROW(ListClass::FromText("3;Bat\n"), Error);
    EXPECT_THROW(ListClass::FromText("3;Bat;Stats;;TRUE;-1;-1;1\n\n"), Error);
}

} // namespace
} // namespace quillory
