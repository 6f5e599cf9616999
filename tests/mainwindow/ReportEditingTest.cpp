// The report editor in its window, between the reports page and the toolbar.
#include "mainwindow/Pages.h"
#include "mainwindow/wMainWin.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "toolkit/Controls.h"
#include "toolkit/PopupMenu.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QToolBar>

namespace quillory {
namespace {

struct Editing {
    explicit Editing(Sport sport) : window(Document::Create(sport), folder.filePath("Untitled"))
    {
        ShowActive(window);
        window.pages().FillNewDocument();
        window.GoToPanel(Panel::Reports);
    }

    bool Choose(const QString& item) { return window.Menus()->Choose(item); }

    QAction& Tool(const QString& name) const
    {
        const QList<QAction*> tools = Find<QToolBar>(window, "ToolbarMain").actions();
        return **std::ranges::find(tools, name, &QAction::objectName);
    }

    void Edit(int row)
    {
        Find<Listbox>(window, "lbReportsList").SetListIndex(row);
        EXPECT_TRUE(Choose("ReportsEditReport"));
    }

    ScriptedUser user;
    QTemporaryDir folder;
    wMainWin window;
    // The pages are there once they have been asked for.
    Listbox& Reports() const { return Find<Listbox>(window, "lbReportsList"); }
    QWidget& Editor() const { return Find(window, "cclModifyReports"); }
};

TEST(ReportEditing, EveryDefaultReportIsSavedAsItWas)
{
    for (const Sport sport : kSports) {
        Editing editing(sport);
        const auto stored = [&] {
            return Rows(editing.window.quilloryDB(),
                        "SELECT Name, sqlSelect, l.Show, Type + 0, groupWithNext, listOrder, colExpression, "
                        "aliasName, "
                        "Format, colWidth, Alignment, f.Show FROM Lists l LEFT JOIN ListFields f "
                        "ON f.ListID = l.ID ORDER BY l.ID, fieldOrder");
        };
        const QStringList before = stored();
        ASSERT_GT(editing.Reports().ListCount(), 3);
        for (int row = 0; row < editing.Reports().ListCount(); ++row) {
            editing.Edit(row);
            editing.Tool("editReportSave").trigger();
            ASSERT_EQ(editing.window.CurrentPanel(), Panel::Reports) << editing.Reports().Cell(row, 2);
            EXPECT_EQ(editing.Reports().ListIndex(), row);
        }
        EXPECT_THAT(stored(), testing::ElementsAreArray(before));
        EXPECT_THAT(editing.user.messages, IsEmpty());
    }
}

TEST(ReportEditing, ANewReportComesBackWithItsClausesAndTotals)
{
    Editing editing(Sport::baseball);
    const auto clauses = [&]() -> TextArea& { return Find<TextArea>(editing.Editor(), "efSqlAddons"); };
    const int row = editing.Reports().ListCount();
    const QString typed = "WHERE s.PlayerID = #idx#\nGROUP BY g.ID";

    editing.Choose("ReportsAddReport");
    Find<PopupMenu>(editing.Editor(), "puReportType").SetListIndex(1);
    Find<QCheckBox>(editing.Editor(), "cbTotals").click();
    clauses().setPlainText(typed);
    Find<QAbstractButton>(editing.Editor(), "cAddField").click();
    ClickCell(Find<Listbox>(editing.Editor(), "lbFavorites"), 1, 0);
    Find<QAbstractButton>(editing.Editor(), "cSave").click();
    EXPECT_FALSE(editing.window.Saved());
    EXPECT_FALSE(editing.Tool("tbSave").isEnabled());
    EXPECT_FALSE(editing.Choose("FileSave"));

    clauses().setPlainText("discarded");
    editing.Tool("editReportCancel").trigger();
    EXPECT_TRUE(editing.Tool("tbSave").isEnabled());
    EXPECT_EQ(editing.Reports().Cell(row, 2), "New Report");
    EXPECT_FALSE(editing.Reports().CellCheck(row, 1));

    editing.Edit(row);
    EXPECT_EQ(clauses().Text().trimmed(), typed);
    EXPECT_TRUE(Find<QCheckBox>(editing.Editor(), "cbTotals").isChecked());
    EXPECT_THAT(editing.user.messages, IsEmpty());
}

} // namespace
} // namespace quillory
