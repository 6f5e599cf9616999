#include "entry/rules/Games.h"
#include "entry/rules/Roster.h"
#include "grids/DatabaseListbox.h"
#include "mainwindow/Pages.h"
#include "mainwindow/wMainWin.h"
#include "model/db/Variables.h"
#include "model/sports/SportInterface.h"
#include "shell/wProgressBar.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "widgets/PaneSplitter.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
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

// A list folded away with its splitter never has the keyboard: the page's next list that shows has it, or
// nothing does. It holds when the bar folds the list that has the keys, and at every later page change.
TEST_F(Keys, AListFoldedAwayNeverHasTheKeys)
{
    constexpr int kFar = 10000;
    struct Fold {
        const char* page; // its shortcut
        std::vector<std::pair<const char*, int>> splitters;
        const char* list; // null for none
        int report = 0;   // the row selected in the report list
    };
    const Fold folds[] = {
        {"Ctrl+2", {{"SplitterGames", 0}}, "lbStats1"},
        {"Ctrl+2", {{"SplitterGames", 0}, {"SplitterStats", 0}}, "lbStats2"},
        {"Ctrl+2", {{"SplitterStats", 0}}, "lbGames"},
        {"Ctrl+2", {{"SplitterGames", kFar}}, "lbGames"},
        {"Ctrl+3", {{"ssReportsHorz", 0}}, "lbFields"},
        {"Ctrl+3", {{"ssReportsHorz", 0}}, nullptr, -1}, // the fields are disabled
        {"Ctrl+3", {{"ssReportsVert", 0}}, "lbReport"},
        {"Ctrl+3", {{"ssReportsVert", 0}}, nullptr, -1},
        {"Ctrl+3", {{"ssReportsHorz", kFar}}, "lbReportsList"},
    };
    window.pages().FillNewDocument();
    DatabaseGlobals::SetVariableBool(window.quilloryDB(), "Add Game Show Dialog", false);
    window.Menus()->Choose("GamesAddGame");
    const auto focusName = [] {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    };

    for (const Fold& fold : folds) {
        const QString where = QString(fold.page) + " " + fold.splitters.front().first;
        const QStringList games = Rows(window.quilloryDB(), "SELECT * FROM Games");
        Use(fold.page);
        Find<Listbox>(window, "lbReportsList").SetListIndex(fold.report);
        QList<std::pair<PaneSplitter*, int>> unfold;
        for (const auto& [name, position] : fold.splitters) {
            auto& splitter = Find<PaneSplitter>(window, name);
            unfold.prepend({&splitter, splitter.position()});
            splitter.setPosition(position);
        }
        EXPECT_EQ(focusName(), QString(fold.list)) << where << ", folded with the keys";

        Use("Ctrl+1");
        Use(fold.page);
        EXPECT_EQ(focusName(), QString(fold.list)) << where << ", after a page change";
        if (QString(fold.list) != "lbGames") {
            Type("7\n");
            Press(Qt::Key_Escape);
            EXPECT_EQ(Rows(window.quilloryDB(), "SELECT * FROM Games"), games) << where;
        }

        for (const auto& [splitter, position] : unfold)
            splitter->setPosition(position);
        Use("Ctrl+1");
    }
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

// A user who sees how far long work has got in the window that the program shows for it. As that window comes
// and goes, the document window may be left without the application's focus until it is clicked.
class ProgressWatchingUser : public ScriptedUser {
public:
    std::unique_ptr<Progress> ShowProgress(const QString& caption, int maximum, QObject* parent) override
    {
        ScriptedUser::ShowProgress(caption, maximum, parent);
        class Shown : public Progress {
        public:
            Shown() { m_window.Show(); }

        private:
            wProgressBar m_window;
        };
        return std::make_unique<Shown>();
    }
};

// Cancel in a new game's dialog gives the keyboard back to the statistics cell where the user was, however
// Add Game was chosen, the first time and later, and also when a save has just left the window without the
// application's focus. What is typed next goes there and not into the games.
TEST(KeysOfAGame, CancelOfANewGameGivesTheKeysBackToTheStatistics)
{
    const std::function<void(wMainWin&)> ways[] = {
        [](wMainWin& window) { window.Menus()->Choose("GamesAddGame"); },
        [](wMainWin& window) { QTest::mouseClick(&Find(window, "cAddGame"), Qt::LeftButton); },
        [](wMainWin& window) {
            QMenuBar& bar = *window.Menus();
            QAction* games = bar.actions().at(3);
            ASSERT_EQ(games->text().remove(u'&'), "Games");
            QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(games).center());
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
            auto& menu = *qobject_cast<QMenu*>(QApplication::activePopupWidget());
            const QList<QAction*> items = menu.actions();
            const auto add = std::ranges::find_if(
                items, [](const QAction* item) { return item->text().remove(u'&') == "Add Game"; });
            ASSERT_NE(add, items.end());
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(*add).center());
        },
    };
    for (const Sport sport : kSports) {
        for (size_t way = 0; way < std::size(ways); ++way) {
            for (const bool save : {true, false}) {
                ProgressWatchingUser user;
                QTemporaryDir folder;
                user.files.enqueue({folder.filePath("Team")});
                std::unique_ptr<Document> document = Document::Create(sport);
                Database& db = document->quilloryDB();
                Roster::AddPlayer(db);
                Roster::AddPlayer(db);
                Games::AddGame(db, document->sport(), {});
                DatabaseGlobals::SetVariableInt(db, "Main Window Panel", static_cast<int>(Panel::Games));
                wMainWin window(std::move(document), folder.filePath("Untitled"));
                ShowActive(window);

                ClickCell(Find<DatabaseListbox>(window, "lbGames"), 0, 1);
                auto& stats = Find<DatabaseListbox>(window, "lbStats1");
                ASSERT_GT(stats.ListCount(), 0) << int(sport);
                int first = 0;
                while (!stats.CanChange(0, first) || !stats.ColumnIsNumber.value(first))
                    ++first;
                for (const int time : {1, 2}) {
                    const auto where = u"%1, way %2%3, time %4"_qs.arg(int(sport))
                                           .arg(way)
                                           .arg(save ? ", saved" : "")
                                           .arg(time);
                    const QStringList games = Rows(db, "SELECT * FROM Games");
                    ClickCell(stats, 0, first);
                    Type(u"%1\t"_qs.arg(time));
                    const int column = stats.CurrentColumn();
                    if (save)
                        Press(Qt::Key_S, Qt::ControlModifier);
                    {
                        const WhenModal cancel(
                            [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
                        ways[way](window);
                    }
                    ShowActive(window);
                    EXPECT_EQ(QApplication::focusWidget(), &stats) << where;
                    Type(u"%1\n"_qs.arg(time + 4));
                    EXPECT_EQ(stats.Cell(0, column), QString::number(time + 4)) << where;
                    EXPECT_EQ(Rows(db, "SELECT * FROM Games"), games) << where;
                }
                EXPECT_THAT(user.messages, IsEmpty());
            }
        }
    }
}

} // namespace
} // namespace quillory
