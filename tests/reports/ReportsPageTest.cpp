#include "platform/Files.h"
#include "platform/Numbers.h"
#include "reports/ccReports.h"
#include "support/Gui.h"
#include "support/PdfPrinter.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "support/TestHost.h"
#include "toolkit/Controls.h"
#include "toolkit/MenuDispatch.h"
#include "toolkit/PopupMenu.h"
#include "widgets/PaneSplitter.h"

#include <QHeaderView>
#include <QTest>

namespace quillory {
namespace {

struct ReportsPage : testing::Test {
    ReportsPage()
    {
        db.Execute("INSERT INTO Players (First, Last) VALUES ('Ann', 'Abel'), ('Bea', 'Best')");
        db.Execute("INSERT INTO Games (GameNo, Opponent) VALUES (1, 'Owls')");
        db.Execute("INSERT INTO Stats (PlayerID, GameID, Runs) VALUES (1, 1, 2), (2, 1, 5)");
        AddReport(10, "Team", ReportKind::Overall, "");
        AddReport(11, "Log", ReportKind::Player, "WHERE s.PlayerID = #idx#");
        ListClass{.ID = 12, .Name = "Notes", .sqlSelect = "Go", .Type = ReportKind::TextArea}.AddToDatabase(
            db);

        host.panel = Panel::Reports;
        page.Open();
        page.Initialize();
        ShowActive(page);
    }

    void AddReport(RowId id, const QString& name, ReportKind kind, const QString& clauses)
    {
        ListClass report{.ID = id, .Name = name, .Show = true, .Type = kind, .sqlAddOns = clauses};
        for (const char* column : {"Last", "Runs"})
            report.Fields.append(
                {.colExpression = column, .aliasName = column, .Show = true, .colWidth = "1*"});
        ASSERT_EQ(report.CreateSQLSelectStatement(db), "");
        report.AddToDatabase(db);
    }

    bool Choose(const QString& item) { return DispatchMenuItem(&page, item); }
    QStringList Widths() { return Rows(db, "SELECT colWidth FROM ListFields WHERE ListID > 9 ORDER BY ID"); }

    ScriptedUser user;
    TestHost host;
    Database& db = host.quilloryDB();
    ccReports page{host};
    Listbox& reports = Find<Listbox>(page, "lbReportsList");
    Listbox& fields = Find<Listbox>(page, "lbFields");
    Listbox& table = Find<Listbox>(page, "lbReport");
    PopupMenu& chooser = Find<PopupMenu>(page, "dbmenu");
};

TEST_F(ReportsPage, EachKindGetsItsDisplayAndKeepsItThroughAResize)
{
    EXPECT_THAT(ClippedCaptions(page), IsEmpty());
    EXPECT_THAT(OverlappingControls(page), IsEmpty());
    EXPECT_FALSE(table.isVisible() || Choose("ReportsDeleteReport") || Find(page, "bPrint").isEnabled());

    reports.SetListIndex(0);
    EXPECT_THAT(ColumnTexts(table, 1), ElementsAre("2", "5"));
    EXPECT_TRUE(host.saved && !chooser.isVisible());

    reports.SetListIndex(1);
    chooser.SetListIndex(1);
    EXPECT_THAT(ColumnTexts(table, 0), ElementsAre("Best"));

    reports.SetListIndex(2);
    page.SetSize({1000, 600});
    Drag(Find(page, "ssReportsVert"), {5, 5}, {50, 5});
    EXPECT_FALSE(table.isVisible() || chooser.isVisible() || fields.isEnabled());
    Find<TextArea>(page, "efReport").append("team");

    reports.SetListIndex(1);
    EXPECT_EQ(chooser.Text(), "Best, Bea");
    EXPECT_THAT(Rows(db, "SELECT sqlSelect FROM Lists WHERE ID = 12"), ElementsAre("Go\nteam"));

    db.Execute("DELETE FROM Players");
    page.LoadReport();
    EXPECT_EQ(table.ListCount(), 0);
}

TEST_F(ReportsPage, ReportsAreTickedDraggedDuplicatedAndDeleted)
{
    const auto stored = [&] {
        return Rows(db, "SELECT Name, Show FROM Lists WHERE ID > 9 ORDER BY listOrder, ID");
    };
    reports.SetListIndex(0);
    ClickCell(reports, 1, 1);
    DragRow(reports, 0, 3);
    EXPECT_THAT(stored(), ElementsAre("Log|0", "Notes|0", "Team|0"));

    reports.SetListIndex(0);
    {
        const WhenModal choose(ChooseRow("Duplicate"));
        QTest::mousePress(&Find(page, "bbReportActions"), Qt::LeftButton);
    }
    EXPECT_EQ(reports.ListIndex(), 1);

    reports.SetSelectedRows({0, 2});
    user.answers << Answer::Action;
    Choose("ReportsDeleteReport");
    EXPECT_THAT(stored(), ElementsAre("Log|0", "Team|0"));
    EXPECT_EQ(Find<QLabel>(page, "stReportName").text(), "Select a Report");
}

TEST_F(ReportsPage, FieldsAreHiddenAndReorderedUnlessTheStatementFails)
{
    reports.SetListIndex(0);
    DragRow(fields, 1, 0);
    EXPECT_EQ(table.Heading(0), "Runs");
    ClickCell(fields, 0, 1);
    EXPECT_EQ(table.ActualWidths()[0], 0);
    Choose("FieldsToggleSelected");
    EXPECT_GT(table.ActualWidths()[0], 0);

    db.Execute("UPDATE ListFields SET colExpression = 'Gone' WHERE ListID = 10");
    DragRow(fields, 1, 0);
    EXPECT_THAT(user.messages, ElementsAre("ERROR Occurred. Could not create SQL Select"));
    EXPECT_THAT(ColumnTexts(fields, 2), ElementsAre("Runs", "Last"));
}

TEST_F(ReportsPage, WidthsAreStoredWithTheirOwnReport)
{
    reports.SetListIndex(0);
    const int edge = table.columnWidth(0) - 1;
    Drag(*table.horizontalHeader()->viewport(), {edge, 5}, {edge + table.columnWidth(0) / 2, 5});
    EXPECT_FALSE(host.saved);
    EXPECT_THAT(Widths(), ElementsAre(testing::Ne("1*"), "1*", "1*", "1*"));

    user.answers << Answer::Action;
    Choose("ChangeColumnWidthModeAll");
    EXPECT_THAT(Widths(), ElementsAre(HasText("%"), HasText("%"), "50%", "50%"));
    EXPECT_EQ(reports.ListIndex(), 0);
}

// A hidden field has no width on the screen, so its stored one is converted: a share is a fifth of a percent
// and a percent five times a share, counting only the whole shares; one already in the mode stays.
TEST_F(ReportsPage, AChangeOfModeConvertsTheStoredWidthsOfHiddenFields)
{
    const struct {
        QString stored;
        Answer mode;
        QString converted;
    } cases[] = {
        {"12%", Answer::Alternate, "2.4*"}, {"80", Answer::Alternate, "16*"}, {"3*", Answer::Alternate, "3*"},
        {"3*", Answer::Action, "15%"},      {"2.4*", Answer::Action, "10%"},  {"80", Answer::Action, "400%"},
        {"12%", Answer::Action, "12%"},
    };
    for (const auto& [stored, mode, converted] : cases) {
        db.Execute("UPDATE ListFields SET Show = 0, colWidth = ? WHERE ListID = 10 AND aliasName = 'Runs'",
                   stored);
        reports.SetListIndex(0);
        user.answers << mode;
        Choose("ChangeColumnWidthModeSelected");
        EXPECT_EQ(Widths()[1], converted) << stored;
        EXPECT_THAT(Widths()[0], HasText(mode == Answer::Action ? "%" : "*"));
    }
}

TEST_F(ReportsPage, ASqueezedTableKeepsItsProportionsThroughAChangeOfMode)
{
    db.Execute("UPDATE ListFields SET colWidth = '3*' WHERE ListID > 9 AND aliasName = 'Last'");
    Find<PaneSplitter>(page, "ssReportsVert").setPosition(page.width());

    user.answers = {{Answer::Action, Answer::Alternate}};
    Choose("ChangeColumnWidthModeAll");
    Choose("ChangeColumnWidthModeAll");
    ASSERT_THAT(Widths(), ElementsAre(HasText("*"), "1*", HasText("*"), "1*"));
    EXPECT_NEAR(LeadingNumber(Widths().first()), 3, 0.05);
}

TEST_F(ReportsPage, LookingAtATextLeavesItAsItIs)
{
    StoredReports::SetText(db, 12, "one\r\ntwo");
    reports.SetListIndex(2);
    EXPECT_EQ(StoredReports::Find(db, 12)->sqlSelect, "one\r\ntwo");
}

TEST_F(ReportsPage, PrintingFromAnotherPageShowsWhatWasChangedThere)
{
    reports.SetListIndex(1);
    host.panel = Panel::Roster;
    db.Execute("UPDATE Players SET First = 'Anna' WHERE Last = 'Abel'");

    const PdfPrinter printer;
    user.answers << Answer::Alternate;
    Choose("FilePrint");
    EXPECT_THAT(printer.Pages(), ElementsAre(HasText("Log: Abel, Anna")));
}

// A ratio without a denominator reads "--" on screen, on paper and in saved contents, and a count of 0 reads
// 0.
TEST_F(ReportsPage, ACellWithoutAFigureReadsDashesInEveryOutlet)
{
    db.Execute("UPDATE Stats SET Plate = 4 WHERE PlayerID = 2");
    ListClass rates{
        .ID = 13, .Name = "Rates", .Show = true, .sqlAddOns = "GROUP BY p.ID", .usingTotals = true};
    for (const auto& [expression, heading, format] : {std::tuple{"p.Last", "Name", "TOTALS"},
                                                      {"sum(Runs)", "R", "#0"},
                                                      {"sum(Plate)", "PA", "#0"},
                                                      {"sum(s.Runs)*1.0/sum(s.Plate)", "Rate", "#0.00"}})
        rates.Fields.append({.colExpression = expression,
                             .aliasName = heading,
                             .Show = true,
                             .colWidth = "1*",
                             .Format = format});
    ASSERT_EQ(rates.CreateSQLSelectStatement(db), "");
    rates.AddToDatabase(db);
    page.LoadReportList();
    reports.SetListIndex(static_cast<int>(ColumnTexts(reports, 2).indexOf("Rates")));

    EXPECT_THAT(ColumnTexts(table, 2), ElementsAre("0", "4", "4"));
    EXPECT_THAT(ColumnTexts(table, 3), ElementsAre("--", "1.25", "1.75"));

    const PdfPrinter printer;
    user.answers << Answer::Alternate; // the selected report alone
    Choose("FilePrint");
    EXPECT_THAT(printer.Pages(),
                ElementsAre(HasText("Name R PA Rate Abel 2 0 -- Best 5 4 1.25 TOTALS 7 4 1.75")));

    user.files << FileChoice{host.folder.filePath("rates.txt")}
               << FileChoice{host.folder.filePath("rates.html")};
    Choose("ReportsSaveAs");
    EXPECT_EQ(ReadFile(host.folder.filePath("rates.txt")),
              "Name\tR\tPA\tRate\t\nAbel\t2\t0\t--\t\nBest\t5\t4\t1.25\t\nTOTALS\t7\t4\t1.75\t\n");
    Choose("ReportsSaveAs");
    EXPECT_THAT(QString::fromUtf8(ReadFile(host.folder.filePath("rates.html"))),
                HasText("<td>Abel</td><td>2</td><td>0</td><td>--</td>"));
    EXPECT_THAT(user.messages, ElementsAre(HasText("Print All Checked Reports")));
}

TEST(DefaultReportsOnThePage, AllRunInANewDocument)
{
    const ScriptedUser user;
    for (const Sport sport : kSports) {
        TestHost host(sport);
        ccReports page(host);
        page.Open();
        page.Initialize();
        page.ImportReport(host.sport().DefaultReports());

        auto& reports = Find<Listbox>(page, "lbReportsList");
        EXPECT_GT(reports.ListCount(), 5);
        for (int row = 0; row < reports.ListCount(); ++row)
            reports.SetListIndex(row);
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

} // namespace
} // namespace quillory
