#include "grids/DBpopupClass.h"
#include "grids/DatabaseListbox.h"
#include "grids/wListboxEdit.h"
#include "model/lists/ListClass.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "support/TestHost.h"
#include "toolkit/MenuDispatch.h"
#include "widgets/AutoButton.h"

#include <QTest>
#include <QVBoxLayout>

namespace quillory {
namespace {

// A roster of three with the columns First, Last, Active, Bats, Goals and Pace.
class Grid : public testing::Test {
protected:
    enum Column { kFirst = 1, kLast, kActive, kBats, kGoals, kPace };

    Grid()
    {
        db.Execute("INSERT INTO Players (First, Last) VALUES ('Cy', 'C'), ('Al', 'A'), ('Bo', 'B')");
        db.Execute("UPDATE ListFields SET Show = colExpression IN ('ID', 'First', 'Last', 'Active', 'Bats')");
        InputList list(db, "Players", kRosterList, false);
        ListStructure::Save(
            list, host.sport(),
            ListStructure::Load(list)
                << FieldDraft{{.colExpression = "Goals", .Show = true}, CellKind::WholeNumber}
                << FieldDraft{{.colExpression = "Pace", .Show = true, .Format = "#0.0"}, CellKind::Decimal});

        (new QVBoxLayout(&window))->addWidget(&grid);
        window.resize(700, 300);
        grid.InitializeProperties(host, "Players", kRosterList, false);
        ShowActive(window);
        grid.setFocus();
    }

    QStringList Stored(const QString& columns) { return Rows(db, "SELECT " + columns + " FROM Players"); }
    QPoint CenterOf(int row, int column)
    {
        return grid.visualRect(grid.model()->index(row, column)).center();
    }
    void Choose(const QString& item) { ASSERT_TRUE(DispatchMenuItem(&window, item)) << item; }

    void EditList(const std::function<void(wListboxEdit&)>& act)
    {
        const WhenModal dialog([&](QWidget& shown) {
            ShowActive(shown);
            act(dynamic_cast<wListboxEdit&>(shown));
        });
        Choose("EditEditInputList");
    }

    ScriptedUser user;
    TestHost host;
    Database& db = host.quilloryDB();
    QWidget window;
    DatabaseListbox grid;
};

TEST_F(Grid, RowsGoInFromTheKeyboard)
{
    Type("Ann\tLee\t \t00\t3\t1.25\tDee\nEve\n");
    EXPECT_THAT(Stored("First, Last, Active, Bats, Goals, Pace"),
                ElementsAre("Ann|Lee|0|00|3|1.25", "Dee|A|1||0|0", "Eve|B|1||0|0"));
    EXPECT_EQ(grid.Cell(0, kPace), "1.3");

    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Type("7");
    Press(Qt::Key_Up);
    Press(Qt::Key_F2);
    Press(Qt::Key_End);
    Type("5\n9");
    Press(Qt::Key_Escape);
    EXPECT_THAT(Stored("Pace"), ElementsAre("1.255", "7", "0"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Grid, ArrowsMoveTheCaretUnlessTheyActAsTab)
{
    Type("ac");
    Press(Qt::Key_Left);
    Type("b");
    grid.UseArrows = true;
    Press(Qt::Key_Right);
    Type("d\n");
    EXPECT_EQ(Stored("First, Last").first(), "abc|d");
}

TEST_F(Grid, ARefusedValueIsSaidAndTheOldOneStays)
{
    DoubleClickCell(grid, 1, kGoals);
    Type("4\nx\t");
    EXPECT_THAT(user.messages, ElementsAre(HasText("'x' is not a number")));
    EXPECT_EQ(grid.CurrentColumn(), kGoals);
    EXPECT_THAT(ColumnTexts(grid, kGoals), ElementsAre("0", "4", "0"));

    Press(Qt::Key_Up);
    Press(Qt::Key_Backspace);
    Type("\n");
    EXPECT_THAT(Stored("Goals"), ElementsAre("0", "0", "0"));
}

// The first key typed into a cell marks the document changed. A cell that then closes with the value that it
// had, given up, typed back or refused, leaves the document as it was; one that takes a new value leaves it
// changed.
TEST_F(Grid, OnlyACellThatTakesANewValueLeavesTheDocumentChanged)
{
    const struct {
        Column column;
        const char* keys; // "\x1b" is Escape, "\b" Backspace
        bool changes;
    } cases[] = {
        {kFirst, "Z\x1b", false},   {kFirst, "Zed\x1b", false}, {kGoals, "4\x1b", false},
        {kFirst, "Z\b\x1b", false}, {kGoals, "x\n", false},     {kFirst, "Z\n", true},
        {kGoals, "4\t", true},      {kGoals, "0\n", false},
    };
    for (const bool wasSaved : {true, false}) {
        for (const auto& [column, keys, changes] : cases) {
            const QString where = u"%1 %2"_qs.arg(QString(keys).toUtf8().toPercentEncoding()).arg(wasSaved);
            db.Execute("UPDATE Players SET First = 'Cy', Goals = 0 WHERE ID = 1");
            grid.UpdateList();
            ClickCell(grid, grid.SelectGameFromID(1), column);
            const QStringList before = Stored("First, Goals");
            host.saved = wasSaved;
            for (const QChar key : QString(keys)) {
                if (key == u'\x1b')
                    Press(Qt::Key_Escape);
                else if (key == u'\b')
                    Press(Qt::Key_Backspace);
                else
                    Type(key);
            }
            EXPECT_EQ(host.saved, wasSaved && !changes) << where;
            EXPECT_EQ(Stored("First, Goals") != before, changes) << where;
            EXPECT_FALSE(grid.IsEditing()) << where;
        }
    }
}

TEST_F(Grid, WhatIsBeingTypedReachesItsOwnRowWhateverInterruptsIt)
{
    const std::function<void()> interruptions[] = {
        [&] { RunCommand([] {}); },    [&] { ClickHeading(grid, kFirst); }, [&] { grid.UpdateList(); },
        [&] { grid.DeleteAllRows(); }, [&] { ClickCell(grid, 1, kLast); },  [&] { grid.SetListIndex(1); },
        [&] { window.setFocus(); },
    };
    int goals = 0;
    for (const auto& interrupt : interruptions) {
        grid.UpdateList();
        grid.EnterEditMode(grid.SelectGameFromID(1), kGoals);
        host.saved = true;
        Type(QString::number(++goals));
        EXPECT_FALSE(host.saved);
        interrupt();
        EXPECT_THAT(Stored("Goals"), ElementsAre(QString::number(goals), "0", "0"));
    }
}

TEST_F(Grid, TheSortAndTheSelectionOutlastARefill)
{
    ClickCell(grid, 0, kLast);
    ClickHeading(grid, kFirst);
    db.Execute("INSERT INTO Players (First) VALUES ('Ba')");
    grid.InitializeProperties(host, "Players", kRosterList, false);

    EXPECT_THAT(ColumnTexts(grid, kFirst), ElementsAre("Al", "Ba", "Bo", "Cy"));
    EXPECT_THAT(grid.SelectedIDs(), ElementsAre(1));
    EXPECT_EQ(grid.CurrentRow(), 3);
    EXPECT_TRUE(host.saved);
}

TEST_F(Grid, FillingWorksOnTheCurrentColumnOrOnTheBlock)
{
    db.Execute("UPDATE Players SET Goals = ID + 3, Pace = 1.25 WHERE ID < 3");
    grid.UpdateList();
    ClickCell(grid, 0, kPace);
    ClickCell(grid, 2, kPace, Qt::ControlModifier);
    Choose("EditFillDown");
    EXPECT_THAT(Stored("Goals, Pace"), ElementsAre("4|1.25", "5|1.25", "0|1.25"));
    EXPECT_FALSE(host.saved);

    grid.SetRowsDraggable(true);
    Choose("EditSelectionMode");
    Drag(*grid.viewport(), CenterOf(0, kGoals), CenterOf(1, kPace));
    Choose("EditFillRight");
    EXPECT_THAT(Stored("Goals, Pace"), ElementsAre("4|4", "5|5", "0|1.25"));

    grid.ColumnIsEditable[kLast] = false;
    Drag(*grid.viewport(), CenterOf(2, kGoals), CenterOf(1, kFirst));
    Choose("EditClear");
    EXPECT_THAT(Stored("First, Last, Active, Goals, Pace"),
                ElementsAre("Cy|C|1|4|4", "|A|0|0|5", "|B|0|0|1.25"));
}

TEST_F(Grid, AFillThatOneCellRefusesChangesNone)
{
    grid.SetInSelectionMode(true);
    Drag(*grid.viewport(), CenterOf(0, kFirst), CenterOf(0, kGoals));
    Choose("EditFillRight");
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_THAT(Stored("Last"), ElementsAre("C", "A", "B"));
    EXPECT_EQ(grid.Cell(0, kLast), "C");
}

TEST_F(Grid, ABoxOfASelectedRowTakesTheSelectionAlong)
{
    grid.SetSelectedRows({0, 2});
    ClickCell(grid, 2, kActive);
    EXPECT_THAT(Stored("Active"), ElementsAre("0", "1", "0"));
    ClickCell(grid, 1, kActive);
    EXPECT_THAT(Stored("Active"), ElementsAre("0", "0", "0"));
}

TEST_F(Grid, TheEditListDialogAddsMovesAndRemovesFields)
{
    ListClass{.ID = 9, .Name = "Scorers", .sqlSelect = "SELECT p.Goals FROM Players p"}.AddToDatabase(db);
    grid.LockedColumns = "0,1";
    EditList([&](wListboxEdit& dialog) {
        FieldListbox& fields = *dialog.lbFields;
        const QSize size = dialog.size();
        dialog.resize(1, 1);
        QCoreApplication::processEvents();
        EXPECT_THAT(ClippedCaptions(dialog), IsEmpty());
        EXPECT_THAT(OverlappingControls(dialog), IsEmpty());
        dialog.resize(size);
        DragRow(fields, 4, 1);
        DragRow(fields, 1, 5);
        ClickCell(fields, 1, FieldListbox::kShow);
        DoubleClickCell(fields, 1, FieldListbox::kHeading);
        Type("Given\n");
        DragRow(fields, 4, 2);

        fields.SetListIndex(3);
        QTest::mouseClick(dialog.cRemove, Qt::LeftButton);
        fields.SetListIndex(ColumnTexts(fields, FieldListbox::kName).indexOf("Goals"));
        user.answers << Answer::Action;
        QTest::mouseClick(dialog.cRemove, Qt::LeftButton);

        QTest::mouseClick(dialog.cAdd, Qt::LeftButton);
        Type("Last");
        dialog.bSave->click();
        Type("Paid\t\t\tc");
        dialog.bSave->click();
    });

    EXPECT_THAT(user.messages, ElementsAre(HasText("'Last' cannot be removed"), HasText("'Goals'"),
                                           HasText("already a field named 'Last'")));
    EXPECT_THAT(user.questions.at(1).explanation, HasText("Scorers"));
    QStringList headings;
    for (int column = 0; column < grid.ColumnCount(); ++column)
        headings << grid.Heading(column);
    EXPECT_THAT(headings, ElementsAre("ID", "Given", "Active", "Last", "Bats", "Pace", "Paid"));
    EXPECT_TRUE(grid.CellCheck(0, 6));
    EXPECT_FALSE(host.saved);
}

TEST_F(Grid, CancellingTheEditListDialogChangesNothing)
{
    EditList([&](wListboxEdit& dialog) {
        dialog.lbFields->SetListIndex(dialog.lbFields->ListCount() - 1);
        user.answers << Answer::Action;
        QTest::mouseClick(dialog.cRemove, Qt::LeftButton);
        dialog.bCancel->click();
    });
    EXPECT_TRUE(db.FindColumn("Players", "Pace"));
    EXPECT_TRUE(host.saved);
}

TEST_F(Grid, APopupKeepsItsRecordsIds)
{
    DBpopupClass popup;
    popup.PopulatePopup(db.Query("SELECT ID, Last FROM Players"), "old");
    popup.PopulatePopup(db.Query("SELECT ID, First FROM Players WHERE ID > 1 ORDER BY 2 DESC"), "p");
    EXPECT_THAT(Globals::ListArray(popup), ElementsAre("Bo", "Al"));
    EXPECT_THAT(popup.id, ElementsAre(3, 2));
    EXPECT_THAT(popup.link, ElementsAre("p3", "p2"));
    EXPECT_EQ(popup.ListIndex(), -1);
}

} // namespace
} // namespace quillory
