#include "grids/DatabaseListbox.h"
#include "mainwindow/wMainWin.h"
#include "support/Gui.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>

namespace quillory {
namespace {

// Closes every dialog that comes up, and remembers its title.
class DialogWatch {
public:
    DialogWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                shown << dialog->windowTitle();
                dialog->close();
            }
        });
        m_timer.start(1);
    }

    QStringList shown;

private:
    QTimer m_timer;
};

class Keys : public testing::Test {
protected:
    Keys()
    {
        ShowActive(window);
        for (const char* name : {"Ann\tLee\n", "Bo\tKim\n"}) {
            window.Menus()->Choose("PlayersNewPlayer");
            Type(name);
        }
    }

    DatabaseListbox& List(const char* name) const { return Find<DatabaseListbox>(window, name); }

    // A toolbar button's name, or a shortcut such as "Ctrl+2".
    void Use(const QString& way)
    {
        auto& toolbar = Find<QToolBar>(window, "ToolbarMain");
        if (auto* tool = toolbar.findChild<QAction*>(way)) {
            QTest::mouseClick(toolbar.widgetForAction(tool), Qt::LeftButton);
        } else {
            const QKeyCombination key = QKeySequence(way)[0];
            Press(key.key(), key.keyboardModifiers());
        }
    }

    ScriptedUser user;
    wMainWin window{Document::Create(Sport::baseball), "Untitled"};
    DatabaseListbox& roster = List("lbRoster");
};

TEST_F(Keys, AfterEveryPageChangeTheKeysGoToThePagesList)
{
    struct Change {
        const char* way;
        Panel panel;
        const char* list;
    };
    const Change changes[] = {
        {"Ctrl+2", Panel::Games, "lbGames"},
        {"Ctrl+3", Panel::Reports, "lbReportsList"},
        {"Ctrl+1", Panel::Roster, "lbRoster"},
        {"tbGames", Panel::Games, "lbGames"},
        {"tbReports", Panel::Reports, "lbReportsList"},
        {"tbPrefs", Panel::Preferences, "lbVariables"},
        {"tbImport", Panel::Import, "lbImport"},
        {"tbFTP", Panel::Ftp, "FileList"},
        {"tbRoster", Panel::Roster, "lbRoster"},
    };
    const DialogWatch dialogs;
    const auto& games = List("lbGames");
    const auto& reports = Find<Listbox>(window, "lbReportsList");
    const int reportCount = reports.ListCount();

    for (const Change& change : changes) {
        Use(change.way);
        ASSERT_EQ(window.CurrentPanel(), change.panel) << change.way;
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString(change.list)) << change.way;

        Press(Qt::Key_Space);
        Press(Qt::Key_Escape); // the list's own use of Space may be a cell editor
        EXPECT_EQ(window.CurrentPanel(), change.panel) << change.way;
        EXPECT_EQ(games.ListCount(), 0) << change.way;
        EXPECT_EQ(roster.ListCount(), 2) << change.way;
        EXPECT_EQ(reports.ListCount(), reportCount) << change.way;
    }
    EXPECT_THAT(dialogs.shown, IsEmpty());
    EXPECT_THAT(user.fileRequests, IsEmpty());
}

TEST_F(Keys, EscapeFromAMenuGivesTheListItsKeysBack)
{
    constexpr int kLast = 2;
    for (const bool byMouse : {true, false}) {
        ClickCell(roster, 0, kLast);
        QMenuBar& bar = *window.Menus();
        if (byMouse)
            QTest::mouseClick(&bar, Qt::LeftButton, {},
                              bar.actionGeometry(bar.actions().at(1)).center()); // Edit
        else
            Press(Qt::Key_E, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); })) << byMouse;

        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        EXPECT_FALSE(QApplication::activePopupWidget()) << byMouse;
        EXPECT_EQ(QApplication::focusWidget(), &roster) << byMouse;
        for (const char* item :
             {"EditEditInputList", "EditSelectionMode", "EditFillDown", "EditFillRight", "EditClear"})
            EXPECT_TRUE(window.Menus()->Item(item)->isEnabled()) << item << " " << byMouse;

        Press(Qt::Key_T, Qt::ControlModifier);
        EXPECT_TRUE(roster.InSelectionMode()) << byMouse;
        Press(Qt::Key_T, Qt::ControlModifier);
        EXPECT_FALSE(roster.InSelectionMode()) << byMouse;
    }
}

TEST_F(Keys, TheWindowFillsAndClearsThePagesGridWhenNoControlTakesTheKeys)
{
    constexpr int kLast = 2;
    const auto selectLastNames = [&] {
        ClickCell(roster, 0, kLast);
        ClickCell(roster, 1, kLast, Qt::ShiftModifier);
    };

    // Alt alone gives the keyboard to the menu bar.
    selectLastNames();
    Press(Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), window.Menus());
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_THAT(ColumnTexts(roster, kLast), ElementsAre("Lee", "Lee"));
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_THAT(ColumnTexts(roster, kLast), ElementsAre("", ""));

    // What is typed into a field is no business of the grid.
    ClickCell(roster, 1, kLast);
    Type("Kim\n");
    selectLastNames();
    auto& teamName = Find<QLineEdit>(window, "efTeamName");
    QTest::mouseClick(&teamName, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), &teamName);
    EXPECT_FALSE(window.Menus()->Item("EditFillDown")->isEnabled());
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_THAT(ColumnTexts(roster, kLast), ElementsAre("", "Kim"));
}

} // namespace
} // namespace quillory
