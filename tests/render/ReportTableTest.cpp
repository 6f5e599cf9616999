#include "render/ColumnWidths.h"
#include "render/ReportHtml.h"
#include "render/Tables.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "support/TestHost.h"

#include <QTemporaryDir>

namespace quillory {
namespace {

TEST(ReportTable, RunsForTheChosenRecordAndRemembersItsSort)
{
    TestHost host;
    Database& db = host.quilloryDB();
    db.Execute(
        "INSERT INTO Players (ID, Last, Active) VALUES (1, 'Ames#link#a.html#link#C', 1), (2, 'Bell', 0), "
        "(3, 'Cobb', 1)");
    StoreReport(db, "SELECT Last AS Name, nullif(ID, 1) / 8.0 AS AVG, Active FROM Players WHERE ID <> #idx#",
                {Field("Name"), Field("AVG", "1*", "#.000"), Field("Active")});
    StoreSort(db, kStoredReport, 1, Qt::DescendingOrder);

    const ReportTable table = ReportTable::Run(db, kStoredReport, 3);
    EXPECT_THAT(ColumnTexts(table, 0), ElementsAre("Bell", "Ames"));
    EXPECT_THAT(ColumnTexts(table, 1), ElementsAre(".250", "--"));
    EXPECT_THAT(ColumnTexts(table, 2), ElementsAre("", ""));
    EXPECT_EQ(table.CellTag(1, 0), "a.html");
    EXPECT_EQ(table.CellCheck(1, 2), true);
    EXPECT_EQ(table.CellCheck(1, 0), std::nullopt);
}

TEST(ReportTable, RefusesAStatementThatFailsOrDoesMoreThanRead)
{
    // A report without columns is refused all the same: a stranger's file can hold one.
    for (const QList<ListFieldsClass>& fields : {QList{Field("Name")}, QList<ListFieldsClass>{}}) {
        for (const char* statement :
             {"SELECT Gone FROM Players", "DELETE FROM Lists", "SELECT * FROM Variables"}) {
            TestHost host;
            StoreReport(host.quilloryDB(), statement, fields);
            EXPECT_THROW(ReportTable::Run(host.quilloryDB(), kStoredReport), ReportFailed)
                << statement << ", " << fields.size() << " columns";
            EXPECT_EQ(Rows(host.quilloryDB(), "SELECT ID FROM Lists").size(), 5);
        }
    }
}

// A report's query and the reading of a document keep the windows from answering, yielding or not.
TEST(ReportTable, ShowsThatTheProgramIsBusyOnceForWorkThatDoesNotYield)
{
    TestHost host;
    Database& db = host.quilloryDB();
    StoreReport(db, "SELECT Last FROM Players", {Field("Last")});
    const ReportDefinition failing{.fields = {Field("Name")}, .statement = "SELECT Gone FROM Players"};
    const QTemporaryDir folder;
    const QString file = folder.filePath("team.qlx");
    Document::Create(Sport::baseball)->Save(file);

    const std::pair<const char*, std::function<void()>> works[] = {
        {"a report", [&] { ReportTable::Run(db, kStoredReport); }},
        {"a report that fails", [&] { EXPECT_THROW(ReportTable::Run(db, failing, 0), ReportFailed); }},
        {"the reading of a document", [&] { Document::Open(file); }},
        {"work of several such steps",
         [&] {
             const Busy busy;
             ReportTable::Run(db, kStoredReport);
             ReportTable::Run(db, kStoredReport);
         }},
    };
    for (const auto& [name, work] : works) {
        ScriptedUser user;
        work();
        EXPECT_THAT(user.busyShown, ElementsAre(true, false)) << name;
    }
}

TEST(ReportTable, SortsEmptyThenNumbersThenTextsWithDashesAndTotalsLast)
{
    ReportTable table =
        TableOf({Field("A")}, {"Totals", "zed", "--", "12.5%", "Ávila", 100, Value(), "9%", "Bell", -1.5});
    EXPECT_EQ(table.CellText(9, 0), "Totals");

    table.Sort(0, Qt::AscendingOrder);
    EXPECT_EQ(ColumnTexts(table, 0).join(' '), " -1.5 9% 12.5% 100 Ávila Bell zed -- Totals");
    table.Sort(0, Qt::DescendingOrder);
    EXPECT_EQ(ColumnTexts(table, 0).join(' '), "zed Bell Ávila 100 12.5% 9% -1.5  -- Totals");
}

// Nothing, as a division by zero gives, is no figure, while a count or sum of 0 is one.
TEST(ReportTable, ANumberCellThatHoldsNothingReadsDashesAndSortsWithThem)
{
    const std::tuple<Value, QString, QString> cases[] = {
        {Value(), "#.000", "--"}, {"", "#0", "--"},        {" ", "#0.00", "--"},   {0, "#0", "0"},
        {0.0, "#.000", ".000"},   {0, "#0.0%", "0.0%"},    {2.5, "#0.00", "2.50"}, {"7", "#", "7"},
        {Value(), "", ""},        {Value(), "TOTALS", ""},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(TableOf({Field("A", "1*", pattern)}, {value}).CellText(0, 0), text) << pattern;

    ReportTable table = TableOf({Field("Name", "1*", "TOTALS"), Field("ERA", "1*", "#0.00")},
                                {"Abel", Value(), "Bell", 0, "Cole", 4.5, "TOTALS", Value()});
    table.Sort(1, Qt::AscendingOrder);
    EXPECT_EQ(ColumnTexts(table, 0).join(' '), "Bell Cole Abel TOTALS");
    EXPECT_EQ(ColumnTexts(table, 1).join(' '), "0.00 4.50 -- --");
    EXPECT_EQ(table.CellNumber(0, 1), 0.0);
    EXPECT_EQ(table.CellNumber(2, 1), std::nullopt);
    EXPECT_THAT(CreateHTML(table),
                testing::AllOf(HasText("<td>Bell</td><td>0.00</td>"), HasText("<td>Abel</td><td>--</td>"),
                               HasText(R"(<td width="50%">--</td>)")));
    table.Sort(1, Qt::DescendingOrder);
    EXPECT_EQ(ColumnTexts(table, 0).join(' '), "Cole Bell Abel TOTALS");
}

TEST(ReportTable, RowsThatReadTheSameKeepTheirOrder)
{
    ReportTable table = TableOf({Field("Name"), Field("Runs", "1*", "#,##0")},
                                {"a", 2.4, "b", 1000, "c", 1.6, "d", 999, "e", 2});
    table.Sort(1, Qt::DescendingOrder);
    EXPECT_EQ(ColumnTexts(table, 0).join(""), "bdace");
}

TEST(ColumnWidths, BecomeWholePercentagesOfAWebTable)
{
    const std::pair<QString, QList<int>> cases[] = {
        {"2*,1*,0", {67, 33, 0}}, {"40%,1*,1*", {40, 30, 30}},    {"33.333%,33.333%", {33, 33}},
        {"180,1*", {20, 80}},     {"2.5*,1*", {67, 33}},          {"*,1*", {50, 50}},
        {"0.1*,50*", {1, 100}},   {"0*,0%,0,1*", {0, 0, 0, 100}}, {"120%,1*", {120, 1}},
    };
    for (const auto& [widths, percentages] : cases)
        EXPECT_EQ(HtmlColumnWidths(widths.split(',')), percentages) << widths;
}

TEST(ColumnWidths, ShareThePrintedTable)
{
    EXPECT_THAT(PrintedColumnWidths({"100", "2*", "0", "*", "25%"}, 1000),
                ElementsAre(100, 433, 0, 217, 250));
    EXPECT_THAT(PrintedColumnWidths({"100", "0*"}, 1000), ElementsAre(100, 0));
}

TEST(ColumnWidths, HiddenFieldsKeepTheirRoomInTheFormOfTheShownOnes)
{
    TestHost host;
    Database& db = host.quilloryDB();
    StoreReport(db, "", {Field("A"), Field("B", "12%"), Field("C", "150"), Field("D", "3*")});
    db.Execute("UPDATE ListFields SET Show = 0 WHERE aliasName IN ('B', 'C', 'D')");
    const auto stored = [&](const QString& shown) {
        UpdateColWidths(db, kStoredReport, {shown, "0", "0", "0"});
        return Rows(db, "SELECT colWidth FROM ListFields WHERE ListID = 50 ORDER BY fieldOrder").join(',');
    };
    EXPECT_EQ(stored("1.5*"), "1.5*,2.4*,150,3*");
    EXPECT_EQ(stored("100%"), "100%,12%,150,15%");
}

TEST(ReportHtml, WritesTheTotalsAsASecondTable)
{
    ListFieldsClass hidden = Field("ID");
    hidden.Show = false;
    const ReportTable table =
        TableOf({Field("Name", "2*", "TOTALS"), Field("AB", "1*", "#0", Align::Right), hidden},
                {"Jones", 7, 1, "Smith", 12, 2, "TOTALS", 19, 0});
    const QString attributes = R"(width=100% border=0 cellpadding=3 cellspacing=0 align="center">)";
    const QString smith = R"(<tr class="alternaterow"><td>Smith</td><td align="right">12</td></tr>)";

    EXPECT_EQ(CreateHTML(table),
              "<table class= sortable  id= unique_1 " + attributes +
                  R"(<tr class="tableheadings"><td width="67%">Name</td><td width="33%">AB</td></tr>)"
                  R"(<tr class="tablerow"><td>Jones</td><td align="right">7</td></tr>)" +
                  smith + "</table><table " + attributes +
                  R"(<tr><td width="67%">TOTALS</td><td align="right" width="33%">19</td></tr></table>)");
    EXPECT_EQ(CreateHTML(table, {.table_is_sortable = false, .headings = false, .first = 1, .last = 1}),
              "<table " + attributes + smith + "</table>");
}

TEST(ReportHtml, LetsNoCellRunAScript)
{
    const std::pair<QString, QString> cases[] = {
        {"<b>A&B\x1f", "&lt;b&gt;A&amp;B<BR />"},
        {"A#link#a.html?b=\"c\"", R"(<a href="a.html?b=&quot;c&quot;">A</a>)"},
        {"A#link#MailTo:a@example.org", R"(<a href="MailTo:a@example.org">A</a>)"},
        {"A#link# java\tscript:alert(1)", "A"},
        {"A#link##correct#", R"(<span class="cor">A</span>)"},
        {"A#link##strikethru#", R"(<span class="inc">A</span>)"},
        {"A#link#<IMG src=a.png onerror='x()' alt='1 > 0' />#image#", R"(<img src="a.png" alt="1 &gt; 0">A)"},
        {"A#link#<img src=\"javascript:x()\">#image#", "A"},
        {"A#link#<img src=a.png><script>x()</script>#image#", "A"},
    };
    for (const auto& [cell, html] : cases)
        EXPECT_THAT(CreateHTML(TableOf({Field("H")}, {cell})), HasText("<td>" + html + "</td>"));
    EXPECT_THAT(CreateHTML(TableOf({Field("<H>")}, {})), HasText(">&lt;H&gt;</td></tr></table>"));
}

} // namespace
} // namespace quillory
