#include "support/Gui.h"
#include "support/Test.h"
#include "toolkit/ColumnWidths.h"
#include "toolkit/ControlState.h"
#include "toolkit/ListFilling.h"
#include "toolkit/ListboxGlobals.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace quillory {
namespace {

struct ListboxTest : testing::Test {
    ListboxTest()
    {
        list.resize(402, 300); // 400 within its frame
        list.SetColumnIsCheckBox(1);
        list.SetMultipleSelection(true);
        for (const char* name : {"b", "10", "Ä", "9", "B"})
            list.AddRow({QString::number(list.ListCount()), "", name});
    }

    Listbox list{{"ID", "Show", "Name", "Rest"}, "0,100,2*,"};
    QSignalSpy changes{&list, &Listbox::Change};
};

TEST(ColumnWidths, ComeToPixelsThatAddUp)
{
    EXPECT_THAT(LayOutColumns({"0", "25%", "50", "", "*", "1*", "0*"}, 200, 1),
                ElementsAre(0, 50, 50, 33, 34, 33, 0));
    EXPECT_THAT(LayOutColumns({"300", "1*"}, 200, 40), ElementsAre(300, 40));
    EXPECT_THAT(WithColumnDragged({"10%", "40"}, {20, 40}, 200, 0, 50), ElementsAre("25%", "40"));
}

TEST_F(ListboxTest, WidthsAreLaidOutWhileHiddenAndKeepTheirFormWhenDragged)
{
    EXPECT_THAT(list.ActualWidths(), ElementsAre(0, 100, 200, 100));
    list.SetColumnsResizable(true);
    ShowActive(list);
    EXPECT_EQ(list.columnWidth(3), 100);
    const QSignalSpy resized(&list, &Listbox::ColumnsResized);

    Drag(*list.horizontalHeader()->viewport(), {299, 5}, {249, 5});

    EXPECT_EQ(list.ColumnWidths(), "0,100,1*,1*");
    EXPECT_EQ(list.columnWidth(3), 150);
    EXPECT_EQ(resized.count(), 1);
}

TEST_F(ListboxTest, WidthModesKeepTheProportions)
{
    ListboxGlobals::SetPercentageWidths(list);
    EXPECT_EQ(list.ColumnWidths(), "0%,25%,50%,25%");
    EXPECT_TRUE(list.ScrollsSideways());
    ListboxGlobals::SetRelativeWidths(list);
    EXPECT_EQ(list.ColumnWidths(), "0,1*,2*,1*");

    list.SetCell(0, 3, "A rather long text");
    ListboxGlobals::FitColumnsToText(list, "");
    EXPECT_EQ(list.ActualWidths()[0], 0);
    EXPECT_EQ(list.ActualWidths()[3], list.fontMetrics().horizontalAdvance("A rather long text") + 15);
}

TEST_F(ListboxTest, ChangeIsRaisedOnceForEachChangeOfSelection)
{
    ShowActive(list);
    const std::pair<std::function<void()>, int> steps[] = {
        {[&] { list.SetListIndex(3); }, 3},
        {[&] { list.SetListIndex(3); }, 3},
        {[&] { ClickCell(list, 1, 2, Qt::ControlModifier); }, 1},
        {[&] { list.RemoveRow(1); }, 2},
        {[&] {
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {50, 250});
         },
         -1},
        {[&] { ClickCell(list, 0, 2); }, 0},
        {[&] { Press(Qt::Key_Down); }, 1},
        {[&] { list.DeleteAllRows(); }, -1},
    };
    for (const auto& [step, index] : steps) {
        changes.clear();
        step();
        EXPECT_EQ(changes.count(), 1) << "towards row " << index;
        EXPECT_EQ(list.ListIndex(), index);
    }
}

TEST_F(ListboxTest, TickingABoxLeavesTheSelection)
{
    ShowActive(list);
    list.SetListIndex(0);
    const QSignalSpy actions(&list, &Listbox::CellAction);

    ClickCell(list, 2, 1);
    EXPECT_TRUE(list.CellCheck(2, 1));
    list.hooks.takeCellClick = [](int, int) { return true; };
    ClickCell(list, 2, 1);

    EXPECT_EQ(actions.count(), 1);
    EXPECT_EQ(list.ListIndex(), 0);
}

TEST_F(ListboxTest, SortingIsStableKeepsTheSelectionAndCanBeRefused)
{
    list.SetSortable(true);
    ShowActive(list);
    list.SetListIndex(1);

    ClickHeading(list, 2);
    EXPECT_THAT(ColumnTexts(list, 2), ElementsAre("9", "10", "Ä", "b", "B"));
    ClickHeading(list, 2);
    EXPECT_THAT(ColumnTexts(list, 2), ElementsAre("b", "B", "Ä", "10", "9"));
    EXPECT_EQ(list.Cell(list.ListIndex(), 2), "10");

    list.hooks.allowSort = [](int, SortDirection) { return false; };
    ClickHeading(list, 3);
    EXPECT_EQ(list.SortedColumn(), 2);
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorSection(), 2);
}

TEST_F(ListboxTest, SelectedRowsAreDraggedTogetherUnlessRefused)
{
    list.SetRowsDraggable(true);
    ShowActive(list);
    const QSignalSpy drops(&list, &Listbox::DropObject);
    list.SetSelectedRows({0, 3});

    DragRow(list, 0, 5);
    EXPECT_THAT(ColumnTexts(list, 0), ElementsAre("1", "2", "4", "0", "3"));
    EXPECT_THAT(list.SelectedRows(), ElementsAre(3, 4));
    DragRow(list, 2, 0);
    EXPECT_THAT(ColumnTexts(list, 0), ElementsAre("4", "1", "2", "0", "3"));

    list.hooks.allowDrag = [](const QList<int>&, int) { return false; };
    DragRow(list, 0, 3);
    EXPECT_EQ(drops.count(), 2);
}

TEST_F(ListboxTest, IsFilledFromQueries)
{
    Database db;
    db.Execute("CREATE TABLE T (ID integer PRIMARY KEY, Name varchar, Show boolean, At time)");
    db.Execute("INSERT INTO T VALUES (4, 'Batting', 'true', NULL)");

    DatabaseGlobals::PopulateList(list, db.Query("SELECT ID, Name, Show FROM T"));
    EXPECT_THAT(list.Row(0).texts, ElementsAre("4", "Batting", ""));
    EXPECT_TRUE(list.Column(2).isCheckBox && list.CellCheck(0, 2));

    DatabaseGlobals::PopulateListFromSchema(list, db.FieldSchema("T"));
    EXPECT_THAT(ColumnTexts(list, 1), ElementsAre("String", "Bool"));

    PopupMenu popup;
    DatabaseGlobals::PopulatePopupMenu(popup, db.Query("SELECT Name, ID FROM T"));
    EXPECT_EQ(popup.RowTag(0), QVariant("4"));
}

TEST_F(ListboxTest, MakesSourcedRowsWhenTheyAreReadOrMoved)
{
    int made = 0;
    list.SetRowSource(1000, [&](int row) {
        ++made;
        return ListRow{{QString::number(row)}};
    });
    EXPECT_EQ(list.Cell(700, 0), "700");
    EXPECT_LT(made, 100);

    list.RemoveRow(0);
    EXPECT_EQ(list.Cell(800, 0), "801");
}

TEST_F(ListboxTest, IsKeptInAStoreWithoutStaleCells)
{
    FileClass store;
    list.SetListIndex(4);
    SetListbox(store, "K", list);
    Listbox copy;
    GetListBox(store, "K", copy);
    EXPECT_EQ(ColumnTexts(copy, 2), ColumnTexts(list, 2));
    EXPECT_EQ(copy.ColumnWidths(), "0,100,2*,");
    EXPECT_EQ(copy.ListIndex(), 4);

    Listbox small;
    small.AddRow({"x"});
    SetListbox(store, "K", small);
    EXPECT_EQ(store.WriteDataString(), "K CWidths\t\rK Cell(0,0)\tx\rK NCols\t1\rK NRows\t1\r");

    store.SetInteger("K NRows", 1'000'000'000);
    EXPECT_THROW(GetListBox(store, "K", copy), Error);
}

} // namespace
} // namespace quillory
