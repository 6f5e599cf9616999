// The pages that a document window builds only when they are first needed.
#include "import/ccImport.h"
#include "mainwindow/Pages.h"
#include "mainwindow/wMainWin.h"
#include "model/db/Variables.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "toolkit/MenuDispatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace quillory {
namespace {

constexpr std::array kLatePanels = {Panel::Games, Panel::Reports, Panel::Preferences, Panel::Import,
                                    Panel::Ftp};

class LatePages : public testing::Test {
protected:
    // A season saved on the roster page, with a report chosen.
    LatePages()
    {
        wMainWin window(Document::Create(Sport::baseball), folder.filePath("Untitled"));
        window.pages().FillNewDocument();
        window.GoToPanel(Panel::Reports);
        Find<Listbox>(window, "lbReportsList").SetListIndex(1);
        window.GoToPanel(Panel::Roster);
        user.files.enqueue({file});
        window.MenuAction_SaveFileAs();
    }

    std::unique_ptr<wMainWin> Open() const
    {
        auto window = std::make_unique<wMainWin>(Document::Open(file), file);
        ShowActive(*window);
        return window;
    }

    static void VisitAll(wMainWin& window)
    {
        for (const Panel panel : kLatePanels)
            window.GoToPanel(panel);
        window.GoToPanel(Panel::Roster);
    }

    ScriptedUser user;
    QTemporaryDir folder;
    const QString file = folder.filePath("Season.qlx");
};

TEST_F(LatePages, TheMenusAnswerForPagesThatHaveNotBeenShown)
{
    const auto states = [](wMainWin& window) {
        QStringList states;
        for (const char* item :
             {"GamesAddGame", "GamesNextSet", "ReportsEditReport", "FieldsCheckAll", "FilePrint",
              "FileImportFile", "FTPShowFTP", "FTPUploadReports", "FTPRefresh"}) {
            const MenuItemState state = StateOfMenuItem(&window, item);
            states << u"%1 %2"_qs.arg(item).arg(state.enabled);
        }
        return states;
    };
    const auto fresh = Open();
    const auto visited = Open();
    VisitAll(*visited);
    EXPECT_THAT(states(*fresh), testing::ElementsAreArray(states(*visited)));
    EXPECT_THAT(states(*fresh), testing::IsSupersetOf({QString("GamesAddGame 1"), QString("FilePrint 1")}));

    // A shortcut reaches a page that has not been shown.
    const auto other = Open();
    Press(Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(other->CurrentPanel(), Panel::Ftp);
}

TEST_F(LatePages, APageBuiltInAGrownWindowTakesThePlacesItWouldHaveHad)
{
    const auto places = [](wMainWin& window, Panel panel) {
        window.GoToPanel(panel);
        QCoreApplication::processEvents();
        QStringList places;
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->isVisible() && !widget->objectName().isEmpty()) {
                const QRect place(widget->mapTo(&window, QPoint()), widget->size());
                places << u"%1 %2,%3 %4x%5"_qs.arg(widget->objectName())
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height());
            }
        }
        places.sort();
        return places;
    };
    const QSize grown(1300, 840);
    const auto early = Open();
    VisitAll(*early);
    early->resize(grown);
    const auto late = Open();
    late->resize(grown);
    QCoreApplication::processEvents();
    for (const Panel panel : kLatePanels)
        EXPECT_THAT(places(*late, panel), testing::ElementsAreArray(places(*early, panel))) << int(panel);
}

TEST_F(LatePages, SavingWritesTheSettingsOfPagesThatHaveNotBeenShown)
{
    const auto saved = [&](wMainWin& window) {
        window.SetSaved(false);
        window.MenuAction_SaveFile();
        return Rows(Document::Open(file)->quilloryDB(), "SELECT Name, Value FROM Variables ORDER BY Name");
    };
    const auto fresh = Open();
    for (const char* variable : {"ssReportsVert", "SplitterGames"})
        DatabaseGlobals::DeleteVariable(fresh->quilloryDB(), variable);
    const QStringList unvisited = saved(*fresh);
    const auto visited = Open();
    VisitAll(*visited);
    EXPECT_THAT(unvisited, testing::ElementsAreArray(saved(*visited)));
    EXPECT_THAT(unvisited, testing::Contains(HasText("ssReportsVert|")));
    EXPECT_THAT(unvisited, testing::Contains(HasText("SplitterGames|")));
}

// A page built at its first showing takes its splitters' stored places before the keyboard goes to it, so
// that a list folded away since the last session gets no keys.
TEST_F(LatePages, APageBuiltWithAListFoldedAwayGivesItNoKeys)
{
    constexpr int kFar = 10000;
    const struct {
        const char* shortcut;
        std::vector<std::pair<const char*, int>> folds;
        const char* list; // null for none
    } cases[] = {
        {"Ctrl+2", {{"SplitterGames", 0}}, "lbStats1"},
        {"Ctrl+2", {{"SplitterGames", 0}, {"SplitterStats", 0}}, "lbStats2"},
        {"Ctrl+2", {{"SplitterGames", kFar}}, "lbGames"},
        {"Ctrl+3", {{"ssReportsHorz", 0}}, nullptr}, // with no report chosen, its fields and grid are off
        {"Ctrl+3", {{"ssReportsVert", 0}}, nullptr},
        {"Ctrl+3", {{"ssReportsVert", kFar}}, "lbReportsList"},
    };
    for (const auto& [shortcut, folds, list] : cases) {
        const auto window = Open();
        for (const auto& [splitter, position] : folds)
            DatabaseGlobals::SetVariableInt(window->quilloryDB(), splitter, position);
        const QKeyCombination key = QKeySequence(shortcut)[0];
        Press(key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString(), QString(list)) << shortcut << folds.front().first;
    }
}

// A new document gets its first set of statistics columns; an opened one keeps its own sets, even when its
// file has gone away before the games page is first shown.
TEST_F(LatePages, AnOpenedDocumentWhoseFileIsGoneIsNotTakenForANewOne)
{
    wMainWin window(Document::Open(file), file);
    const auto sets = [&] {
        return Rows(window.quilloryDB(),
                    "SELECT Name || '=' || Value FROM Variables WHERE Name LIKE 'Saved Set%' ORDER BY Name");
    };
    window.quilloryDB().Execute(
        "UPDATE Variables SET Value = 'the user''s own' WHERE Name LIKE 'Saved Set%'");
    const QStringList before = sets();
    ASSERT_THAT(before, Not(IsEmpty()));
    ASSERT_TRUE(QFile::rename(file, folder.filePath("Moved.qlx")));
    ShowActive(window);
    window.GoToPanel(Panel::Games);
    EXPECT_EQ(sets(), before);
}

// Filling every list anew after an import keeps the window from answering, and shows that it is busy.
TEST_F(LatePages, TheListsFilledAfterAnImportShowThatTheProgramIsBusy)
{
    const std::unique_ptr<wMainWin> window = Open();
    window->GoToPanel(Panel::Import);
    auto& page = Find<ccImport>(*window, "cclImport");
    QFile players(folder.filePath("players.txt"));
    ASSERT_TRUE(players.open(QIODevice::WriteOnly));
    players.write("First\tLast\nAnn\tLee\n");
    players.close();
    user.files << FileChoice{players.fileName()};
    page.bOpen->click();
    user.busyShown.clear();
    page.bImport->click();
    EXPECT_EQ(page.ImportStatus->text(), "1 records inserted.");
    EXPECT_THAT(user.busyShown, ElementsAre(true, false));
}

} // namespace
} // namespace quillory
