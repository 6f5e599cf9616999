#include "model/db/Variables.h"
#include "reporteditor/FormulaField.h"
#include "reporteditor/TypingFilters.h"
#include "reporteditor/ccAddReport.h"
#include "shell/dPromptUserSheet.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "support/TestHost.h"
#include "toolkit/PopupMenu.h"

#include <QTest>

namespace quillory {
namespace {

class EditorPage : public testing::Test {
protected:
    EditorPage()
    {
        ReportDraft runs(db, std::nullopt);
        runs.report.Name = "Runs";
        for (const char* formula : {"p.Last", "s.Runs", "s.Single"}) {
            runs.AddField();
            runs.report.Fields.last().colExpression = formula;
        }
        EXPECT_EQ(runs.Save(), "");

        page.Open();
        ShowActive(page);
        page.EditReport(runs.report.ID, -1);
    }

    void Click(const QString& button) { QTest::mouseClick(&Find(page, button), Qt::LeftButton); }
    bool Modified() const { return Find(page, "cSave").isEnabled(); }
    QString Status(const QString& line) const { return Find<QLabel>(page, line).text(); }

    void Pick(const QString& listName, const QString& name)
    {
        auto& list = Find<Listbox>(page, listName);
        ClickCell(list, static_cast<int>(ColumnTexts(list, 0).indexOf(name)), 0);
    }

    QStringList Stored(const QString& attributes)
    {
        return Rows(db, "SELECT " + attributes + " FROM ListFields WHERE ListID = 5 ORDER BY fieldOrder");
    }

    ScriptedUser user;
    TestHost host;
    Database& db = host.quilloryDB();
    ccAddReport page{host};
    Listbox& columns = Find<Listbox>(page, "lbReportFields");
    PopupMenu& reports = Find<PopupMenu>(page, "pmEditReports");
    QLineEdit& reportName = Find<QLineEdit>(page, "efReportName");
    QLineEdit& fieldName = Find<QLineEdit>(page, "efFieldName");
    FormulaField& formula = Find<FormulaField>(page, "efFormula");
};

TEST_F(EditorPage, LookingAtAReportChangesNothing)
{
    ClickCell(columns, 1, 2);
    EXPECT_EQ(formula.Text(), "s.Runs");
    for (int control = 0; control < 20; ++control)
        Type("\t");
    EXPECT_FALSE(Modified());
    EXPECT_FALSE(Find(page, "efSqlSelect").isVisible());
    EXPECT_THAT(ClippedCaptions(page), IsEmpty());
    EXPECT_THAT(OverlappingControls(page), IsEmpty());
}

TEST_F(EditorPage, AFormulaIsPutTogetherByClicks)
{
    Click("cAddField");
    Click("bResult3");
    Pick("lbStats", "Runs");
    Type("+x\n");
    Press(Qt::Key_Left, Qt::ShiftModifier);
    Pick("lbStats", "Single");
    Press(Qt::Key_End);
    Click("bResult5");
    Click("bTest");
    EXPECT_THAT(Status("fieldStatus"), HasText("syntax error"));
    Type("2");
    Click("bTest");
    EXPECT_EQ(Status("fieldStatus"), "Syntax is Valid ()");

    Click("cSave");
    EXPECT_EQ(Stored("aliasName, colExpression").value(3), "Field3|sum(s.Runs+s.Single)*1.0/2");
    EXPECT_FALSE(host.saved);
    EXPECT_FALSE(Modified());
}

// Test and Save give one verdict on a column, tried as the report runs it: with its heading, over the tables
// that the whole report reads. A formula left open, or that would be more than one column, is named, whatever
// tables it names.
TEST_F(EditorPage, TestAndSaveAgreeOnEachColumn)
{
    db.Execute("INSERT INTO Games (Opponent, Result) VALUES ('Owls', 'Won')");
    const QString comment = R"(The formula of "Field0" has a comment that is not closed with */.)";
    const QString quotation = R"(The formula of "Field0" has a quotation that is not closed with '.)";
    const QString comma =
        R"(The formula of "Field0" has a comma outside parentheses, as between two columns.)";
    const struct {
        QStringList formulas; // the last one is tested
        QString test;
        QString save;
    } cases[] = {
        {{"p.First /* open"}, comment, "; Error: " + comment},
        {{"'abc"}, quotation, "; Error: " + quotation},
        {{"p.Last AS Name"},
         R"(near "AS": syntax error)",
         "One or more fields do not have correct syntax in the 'Result' field."},
        {{"g.Opponent", "Result"}, "Syntax is Valid (Won)", ""},
        {{"g.Opponent", "ID"}, "Syntax is Valid (1)", ""},
        {{"p.Last, p.First"}, comma, "; Error: " + comma},
        {{"p.Last AS Name, p.First"}, comma, "; Error: " + comma},
        {{"p.Last -- one, two\n, p.First"}, comma, "; Error: " + comma},
        {{"substr(p.Last, 1, 2) || ',' || [a,b] /* , */"},
         R"(no such column: a,b)",
         "One or more fields do not have correct syntax in the 'Result' field."},
    };
    for (const auto& [formulas, test, save] : cases) {
        page.EditReport(std::nullopt, -1);
        for (const QString& text : formulas) {
            Click("cAddField");
            formula.SetText(text);
        }
        Click("bTest");
        EXPECT_EQ(Status("fieldStatus"), test) << formulas.last();
        EXPECT_THAT(ClippedCaptions(page), IsEmpty());
        Click("cSave");
        EXPECT_EQ(Status("reportStatus"), save) << formulas.last();
    }
}

TEST_F(EditorPage, RowsKeepTheirColumnsThroughDraggingSavingAndRemoving)
{
    DragRow(columns, 2, 0);
    EXPECT_THAT(ColumnTexts(columns, 0), ElementsAre("2", "0", "1"));
    Click("cSave");
    EXPECT_THAT(ColumnTexts(columns, 0), ElementsAre("0", "1", "2"));
    fieldName.setText("1B");

    columns.SetSelectedRows({1, 2});
    Click("cRemoveField");
    EXPECT_FALSE(fieldName.isEnabled());
    ClickCell(columns, 1, 2);
    fieldName.setText("R");
    Click("cSave");
    EXPECT_THAT(Stored("aliasName, colExpression"), ElementsAre("1B|s.Single", "R|s.Runs"));
}

TEST_F(EditorPage, EachInputReachesTheColumnsThatItShould)
{
    DatabaseGlobals::SetVariable(db, "Favorites Overall", "Walks\ts.Walks AS BB\t#0");
    page.EditReport(5, 2);
    ClickCell(columns, 0, 1);
    ClickCell(columns, 1, 2, Qt::ControlModifier);
    Pick("lbFavorites", "Walks");
    EXPECT_THAT(ColumnTexts(columns, 2), ElementsAre("Field0", "Field1", "BB"));

    Find<PopupMenu>(page, "pmAlign").SetListIndex(3);
    EXPECT_EQ(fieldName.text(), "Field1");
    Find(page, "cbColWidth").setFocus();
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("*x1.5*");
    Click("cSave");
    EXPECT_THAT(Stored("aliasName, Show, Alignment, colWidth, Format"),
                ElementsAre("Field0|0|2|5%|", "Field1|1|3|1.5*|", "BB|1|3|1.5*|#0"));
}

TEST_F(EditorPage, SwitchingReportsNeverLosesEdits)
{
    const auto switchAndAnswer = [&](const QString& button) {
        const WhenModal prompt([&](QWidget& sheet) {
            Find<QCheckBox>(sheet, "cbDontShowAgain").setChecked(true);
            Find<QPushButton>(sheet, button).click();
        });
        reports.SetListIndex(0);
    };
    page.EditReport(std::nullopt, -1);
    reportName.setText("Notes");
    for (const char* button : {"bCancel", "bAction"}) {
        switchAndAnswer(button);
        EXPECT_EQ(reports.ListIndex(), 1);
        EXPECT_EQ(reportName.text(), "Notes");
    }
    EXPECT_EQ(Status("reportStatus"), "Report must have at least one field");

    Find<PopupMenu>(page, "puReportType").SetListIndex(3);
    reports.SetListIndex(0);
    EXPECT_THAT(Globals::ListArray(reports), ElementsAre("Runs", "Notes"));
    EXPECT_EQ(reports.Text(), "Runs");

    reportName.clear();
    Click("cCancel");
    EXPECT_EQ(reportName.text(), "Runs");
    EXPECT_FALSE(Modified());
}

// The choice not to be asked again is the document's, and is kept even when the save that follows is refused.
TEST_F(EditorPage, AlwaysSavingIsAChangeOfTheDocument)
{
    const struct {
        const char* button;
        bool ticked;
        bool stored;
    } cases[] = {{"bAction", true, true}, {"bAction", false, false}, {"bCancel", true, false}};
    for (const auto& each : cases) {
        DatabaseGlobals::SetVariableBool(db, "Dont Display Warning for Saving Report", false);
        host.saved = true;
        page.EditReport(std::nullopt, -1);
        Click("cAddField");
        formula.SetText("p.Last");
        Find<TextArea>(page, "efSqlAddons").setPlainText("WHERE p.Last = 'Abel");
        const WhenModal prompt([&](QWidget& sheet) {
            Find<QCheckBox>(sheet, "cbDontShowAgain").setChecked(each.ticked);
            Find<QPushButton>(sheet, each.button).click();
        });
        reports.SetListIndex(0);
        EXPECT_EQ(DatabaseGlobals::GetVariableBool(db, "Dont Display Warning for Saving Report", false),
                  each.stored)
            << each.button;
        EXPECT_EQ(host.saved, !each.stored) << each.button;
    }
    EXPECT_THAT(Status("reportStatus"), HasText("instructions have a quotation that is not closed"));
}

TEST_F(EditorPage, ADatabaseErrorKeepsTheEditorOpen)
{
    db.Execute("CREATE TRIGGER Full BEFORE INSERT ON ListFields BEGIN SELECT RAISE(ABORT, 'full'); END");
    reportName.setText("Changed");
    page.SaveReportAndReturn();
    EXPECT_THAT(user.messages, ElementsAre(HasText("Database Error")));
    EXPECT_EQ(host.panel, Panel::ReportEditor);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(Stored("ID").size(), 3);
}

TEST(NameField, SwallowsOnlyCharacters)
{
    numbersLetters field;
    ShowActive(field);
    Type("1a _1'");
    Press(Qt::Key_Home);
    Type("2b");
    EXPECT_EQ(field.text(), "ba1");

    field.allowFirstCharNumber = field.allowSpaces = true;
    field.allowCharacters = "_";
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("1a _'");
    EXPECT_EQ(field.text(), "1a _");
}

} // namespace
} // namespace quillory
