#include "import/older/ListboxRecords.h"

#include "support/ScriptedUser.h"
#include "support/Test.h"

namespace quillory {
namespace {

TEST(ListboxRecords, AListComesBackWithItsTagsAndLeavesNothingOfALargerOne)
{
    const QVariantList tags = {7, 2.5, QDateTime({2008, 4, 12}, {0, 0}), "a\tb", true, {}};
    Listbox list({"A", "B"}, "40,*");
    for (const QVariant& tag : tags)
        list.SetCellTag(list.AddRow({"x\ry", "z"}), 1, tag);
    list.SetCellTag(0, 0, QColor(Qt::red));
    list.SetListIndex(4);
    FileClass store;
    SetListbox_CT(store, "Games", list);
    EXPECT_THAT(store.WriteDataString(), HasText("Games CellTagType(4,1)\t11\r"));

    Listbox restored;
    GetListbox_CT(FileClass::FromText(store.WriteDataString()), "Games", restored);
    ASSERT_EQ(restored.ListCount(), tags.size());
    for (int row = 0; row < tags.size(); ++row)
        EXPECT_EQ(restored.CellTag(row, 1), tags[row]) << row;
    EXPECT_FALSE(restored.CellTag(0, 0).isValid());
    EXPECT_EQ(restored.Cell(5, 0), "x\ry");
    EXPECT_EQ(restored.ListIndex(), 4);

    list.DeleteAllRows();
    SetListbox_CT(store, "Games", list);
    EXPECT_EQ(store.WriteDataString(), "Games CWidths\t40,*\rGames NCols\t2\rGames NRows\t0\r");
}

TEST(ListboxRecords, AShellRestoresTheColumnsPropertiesOnlyIfTheyAreAllThere)
{
    EditListbox grid;
    grid.SetColumns({{.heading = "Name"}, {.heading = "Runs"}});
    grid.UpdateColumnCount();
    grid.ColumnIsEditable[0] = false;
    grid.NumberIsDecimal[1] = true;
    grid.ColumnTieBreaker[1] = 3;
    FileClass store;
    SetEditListboxShell(store, "List", grid);

    const ScriptedUser user;
    const auto restore = [&] {
        EditListbox restored;
        GetEditListboxShell(store, "List", restored);
        EXPECT_EQ(restored.Heading(1), "Runs");
        return std::tuple(restored.ColumnIsEditable[0], restored.NumberIsDecimal[1],
                          restored.ColumnTieBreaker[1]);
    };
    EXPECT_EQ(restore(), std::tuple(false, true, 3));

    store.SetString("List ColType", "0");
    EXPECT_EQ(restore(), std::tuple(false, true, 0));
    store.SetString("List ColumnIsEditable", "false");
    EXPECT_EQ(restore(), std::tuple(true, false, 0));
    EXPECT_THAT(user.messages, ElementsAre("Problem in GetEditListboxShell"));
}

} // namespace
} // namespace quillory
