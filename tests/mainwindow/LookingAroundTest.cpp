// A document that the user only looks through stays as it was saved.
#include "entry/rules/StatsSets.h"
#include "mainwindow/Pages.h"
#include "mainwindow/wMainWin.h"
#include "model/db/Variables.h"
#include "reports/ReportType.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "toolkit/MenuBar.h"
#include "toolkit/MenuDispatch.h"
#include "toolkit/PopupMenu.h"
#include "widgets/placardButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

namespace quillory {
namespace {

using namespace DatabaseGlobals;

// A text report, with line ends of its own that the text area would not keep.
const QString kNotes = "<b>Tigers</b>\r\nPractice at six\r\n";

// Settings that no page would have stored, and that must stay as they stand while the user only looks.
const std::pair<const char*, QString> kOddSettings[] = {
    {"FTP Server Port", "abc"},
    {"FTP Anonymous", "yes"},
    {"FTP Secure", "1"},
    {"Use Arrow Keys", "yes"},
    {"Add Game Show Dialog", "no"},
    {"Display Report Title", "0"},
    {"Print Text Size", "huge"},
    {"Print Text Font", "No Such Font"},
    {"Default Report Row Height", "tall"},
    {"Report Column Widths Mode", "Sideways"},
    {"PopupMenu Player Where Clause Index", "9"},
    {"PopupMenu Games Where Clause Index", "x"},
    {"Selected Set lbStats", "Gone"},
    {"Main Window", "10,10,50,40"},
    {"SplitterGames", "-40"},
    {"SplitterStats", "99999"},
    {"ssReportsVert", "abc"},
    {"ssReportsHorz", "5000"},
    {"Main Window Panel", "9"},
};

// A season saved with a setting of its own on every page (or an odd one), and the page that it opens on.
void SaveSeason(Sport sport, const QString& file, Panel openOn, bool anonymous, bool odd = false)
{
    {
        wMainWin window(Document::Create(sport), file + ".new");
        window.pages().FillNewDocument();
        Database& db = window.quilloryDB();
        db.Execute("INSERT INTO Players (Active, First, Last, Jersey) VALUES "
                   "(1, 'Ann', 'Abel', 4), (1, 'Bea', 'Best', 7), (0, 'Cy', 'Cole', 9)");
        db.Execute("INSERT INTO Games (GameNo, GameDate, Opponent, Result, Score, GameType) VALUES "
                   "(1, '2024-04-02', 'Owls', 'W', '3-2', 'League'), "
                   "(2, '2024-04-09', 'Bees', 'L', '1-4', 'League')");
        db.Execute("INSERT INTO Stats (PlayerID, GameID) SELECT p.ID, g.ID FROM Games g, Players p");
        ShowActive(window);
        window.GoToPanel(Panel::Preferences);
        Find<QWidget>(window, "efHeaderST").setFocus();
        Type("Tigers");
        ScriptedUser user;
        user.files.enqueue({file});
        ASSERT_TRUE(window.MenuAction_SaveFileAs());
    }

    const std::unique_ptr<Document> document = Document::Open(file);
    Database& db = document->quilloryDB();
    const std::pair<const char*, QString> settings[] = {
        {"FTP Server Name", "ftp.example.com"},
        {"FTP Server Port", "2121"},
        {"FTP Server Path", "/www/team"},
        {"FTP Login User Name", anonymous ? "" : "coach"},
        {"FTP Login Password", anonymous ? "" : "secret"},
        {"FTP Anonymous", anonymous ? "True" : "False"},
        {"FTP Secure", "True"},
        {"Use Arrow Keys", "True"},
        {"Add Game Show Dialog", "False"},
        {"Display Report Title", "False"},
        {"Display Report Date", "False"},
        {"Display Report Time", "False"},
        {"Use Sortable Tables", "False"},
        {"Show Files in Finder", "False"},
        {"Print Text Font", "Verdana"},
        {"Print Text Size", "12"},
        {"Default Report Row Height", "20"},
        {"Report Column Widths Mode", "Percentage"},
        {"PopupMenu Format Players", "p.First"},
        {"PopupMenu Order Players", "p.First DESC, p.Last DESC"},
        {"PopupMenu Player Where Clause", "WHERE p.Active = '1'"},
        {"PopupMenu Player Where Clause Index", "1"},
        {"PopupMenu Format Games", "Opponent"},
        {"PopupMenu Order Games", "GameNo DESC"},
        {"PopupMenu Games Where Clause", "WHERE GameNo > 0"}, // typed, not one of the offered filters
        {"PopupMenu Games Where Clause Index", "-1"},
        {"Main Window Panel", QString::number(static_cast<int>(openOn))},
    };
    for (const auto& [name, value] : settings)
        SetVariable(db, name, value);
    for (const char* splitter : {"SplitterGames", "SplitterStats", "ssReportsVert", "ssReportsHorz"})
        SetVariableInt(db, splitter, GetVariableInt(db, splitter, 300) - 20);
    db.Execute("UPDATE Lists SET Type = '1:1' WHERE Type = '1' OR Type LIKE '1:%'");
    db.Execute("UPDATE Lists SET Type = '2:1' WHERE Type = '2' OR Type LIKE '2:%'");
    db.Execute("UPDATE ListFields SET Show = 0 WHERE ListID = 3 AND fieldOrder = "
               "(SELECT MAX(fieldOrder) FROM ListFields WHERE ListID = 3)");
    StatsSets::Create(db, "Road Games");
    ListClass{.ID = 90, .Name = "Notes", .sqlSelect = kNotes, .Type = ReportKind::TextArea, .listOrder = 90}
        .AddToDatabase(db);
    if (odd) {
        for (const auto& [name, value] : kOddSettings)
            SetVariable(db, name, value);
        db.Execute("UPDATE Lists SET Type = '1:9' WHERE Type LIKE '1:%'"); // past the chooser's end
        db.Execute("UPDATE Lists SET Type = '2:x' WHERE Type LIKE '2:%'");
    }
    document->Save(file);
}

// Shows the first report of a kind, as a click on its row does.
void ShowReport(wMainWin& window, ReportKind kind)
{
    window.GoToPanel(Panel::Reports);
    auto& reports = Find<Listbox>(window, "lbReportsList");
    const QStringList types = ColumnTexts(reports, 3);
    const auto row = std::find_if(types.begin(), types.end(), [kind](const QString& type) {
        return ReportType::FromText(type).kind == kind;
    });
    ASSERT_NE(row, types.end());
    ClickCell(reports, static_cast<int>(row - types.begin()), 2);
}

// What a user sees of every menu, as when each is opened.
void OpenEveryMenu(wMainWin& window)
{
    for (QMenu* menu : window.Menus()->findChildren<QMenu*>())
        emit menu->aboutToShow();
    QCoreApplication::processEvents();
}

QAction& Tool(const wMainWin& window, const QString& name)
{
    const QList<QAction*> tools = Find<QToolBar>(window, "ToolbarMain").actions();
    return **std::ranges::find(tools, name, &QAction::objectName);
}

bool SaveOffered(wMainWin& window)
{
    return !window.Saved() || Tool(window, "tbSave").isEnabled() ||
           window.Menus()->Item("FileSave")->isEnabled();
}

TEST(LookingAround, LookingThroughEveryPageAndMenuLeavesASavedSeasonUnchanged)
{
    const struct {
        Sport sport;
        Panel openOn;
        bool anonymous;
        std::optional<ReportKind> shown; // the report on display when the season was saved
        bool odd = false;
    } seasons[] = {

        {Sport::baseball, Panel::Roster, false, std::nullopt},
        {Sport::basketball, Panel::Ftp, true, ReportKind::Player},
        {Sport::soccer, Panel::Games, false, ReportKind::TextArea},
        {Sport::baseball, Panel::Reports, false, ReportKind::Game},
        {Sport::soccer, Panel::Reports, false, ReportKind::Player, true},
    };
    for (const auto& season : seasons) {
        SCOPED_TRACE(static_cast<int>(season.sport));
        ScriptedUser user;
        const QTemporaryDir folder;
        const QString file = folder.filePath("Season.qlx");
        SaveSeason(season.sport, file, season.openOn, season.anonymous, season.odd);

        wMainWin window(Document::Open(file), file);
        ShowActive(window);
        EXPECT_FALSE(SaveOffered(window));
        const QStringList reports =
            Rows(window.quilloryDB(), "SELECT ID, Type, sqlSelect FROM Lists ORDER BY ID");
        if (season.shown) {
            ShowReport(window, *season.shown);
            EXPECT_FALSE(SaveOffered(window)) << "on showing the report";
            window.MenuAction_SaveFile(); // so that what follows is judged on its own
        }

        OpenEveryMenu(window);
        EXPECT_FALSE(SaveOffered(window)) << "after the menus";
        for (const Qt::Key key : {Qt::Key_4, Qt::Key_3, Qt::Key_2, Qt::Key_1, Qt::Key_Comma}) {
            Press(key, Qt::ControlModifier);
            OpenEveryMenu(window);
        }
        EXPECT_FALSE(SaveOffered(window)) << "after the shortcuts";
        for (int page = 0; page <= static_cast<int>(Panel::Ftp); ++page) {
            window.GoToPanel(static_cast<Panel>(page));
            OpenEveryMenu(window);
            EXPECT_FALSE(SaveOffered(window)) << "on page " << page;
        }
        window.ManageToolbar(true);
        OpenEveryMenu(window);
        window.ManageToolbar(false);
        // The report editor, entered on the report shown (or on a new one) and left without an edit.
        window.GoToPanel(Panel::Reports);
        ASSERT_TRUE(window.Menus()->Choose(season.shown ? "ReportsEditReport" : "ReportsAddReport"));
        OpenEveryMenu(window);
        Tool(window, "editReportCancel").trigger();
        EXPECT_FALSE(SaveOffered(window)) << "after the report editor";

        window.GoToPanel(Panel::Games);
        auto& games = Find<Listbox>(window, "lbGames");
        ClickCell(games, 1, 1);
        ASSERT_EQ(games.ListIndex(), 1);
        OpenEveryMenu(window);
        {
            const WhenModal cancel([](QWidget& dialog) { Find<QPushButton>(dialog, "bCancel").click(); });
            ASSERT_TRUE(window.Menus()->Choose("GamesEditGame"));
        }
        OpenEveryMenu(window);
        EXPECT_FALSE(SaveOffered(window)) << "after the game dialog";

        // The pages did read the settings.
        EXPECT_EQ(Find<QLineEdit>(window, "PortField").text(), season.odd ? "abc" : "2121");
        EXPECT_EQ(Find<QWidget>(window, "UserField").isEnabled(), !season.anonymous);
        EXPECT_EQ(Find<QComboBox>(window, "cbPrintTextFont").currentText(),
                  season.odd ? "No Such Font" : "Verdana");
        EXPECT_EQ(Find<QComboBox>(window, "pmGamesWhereClause").currentText(), "WHERE GameNo > 0");
        EXPECT_EQ(Find<placardButton>(window, "cSetButton").caption(), season.odd ? "Gone" : "Road Games");
        if (season.shown && ReportType{*season.shown}.HasChooser()) {
            EXPECT_EQ(Find<PopupMenu>(window, "dbmenu").ListIndex(), season.odd ? 0 : 1);
        }
        EXPECT_THAT(Rows(window.quilloryDB(), "SELECT ID, Type, sqlSelect FROM Lists ORDER BY ID"),
                    testing::ElementsAreArray(reports));

        EXPECT_TRUE(window.close());
        EXPECT_THAT(user.messages, IsEmpty());
    }
}

// Loading must not hide what the user does: each of the settings that pages load at first sight marks the
// document changed when the user alters it.
TEST(LookingAround, TheUsersOwnChangesStillCount)
{
    const ScriptedUser user;
    const QTemporaryDir folder;
    const QString file = folder.filePath("Season.qlx");
    SaveSeason(Sport::baseball, file, Panel::Roster, false);
    const std::pair<Panel, const char*> fields[] = {
        {Panel::Ftp, "ServerField"},        {Panel::Ftp, "PathField"},
        {Panel::Ftp, "PortField"},          {Panel::Ftp, "UserField"},
        {Panel::Ftp, "PassField"},          {Panel::Preferences, "pmGamesWhereClause"},
        {Panel::Preferences, "efFooterST"},
    };
    for (const auto& [panel, name] : fields) {
        SCOPED_TRACE(name);
        wMainWin window(Document::Open(file), file);
        ShowActive(window);
        window.GoToPanel(panel);
        Find<QWidget>(window, name).setFocus();
        Press(Qt::Key_End);
        Type("7");
        EXPECT_TRUE(SaveOffered(window));
    }
    for (const char* box : {"AnonymousBox", "SecureBox"}) {
        wMainWin window(Document::Open(file), file);
        ShowActive(window);
        window.GoToPanel(Panel::Ftp);
        Find<QAbstractButton>(window, box).click();
        EXPECT_TRUE(SaveOffered(window)) << box;
    }

    {
        wMainWin window(Document::Open(file), file);
        ShowActive(window);
        ShowReport(window, ReportKind::Overall);
        ASSERT_TRUE(window.Menus()->Choose("ReportsEditReport"));
        Find<QWidget>(window, "efReportName").setFocus();
        Type("7");
        Tool(window, "editReportSave").trigger();
        EXPECT_TRUE(SaveOffered(window)) << "a report saved in the editor";
    }

    // Another player chosen, or a text report typed in, is stored in the report.
    const struct {
        ReportKind kind;
        const char* control;
        QString stored;
    } reports[] = {
        {ReportKind::Player, "dbmenu", "1:0"},
        {ReportKind::TextArea, "efReport", "7" + QString(kNotes).replace("\r\n", "\n")},
    };
    for (const auto& [kind, control, stored] : reports) {
        SCOPED_TRACE(control);
        wMainWin window(Document::Open(file), file);
        ShowActive(window);
        ShowReport(window, kind);
        Find<QWidget>(window, control).setFocus();
        kind == ReportKind::Player ? Press(Qt::Key_Up) : Type("7");
        EXPECT_TRUE(SaveOffered(window));
        const QString column = kind == ReportKind::Player ? "Type" : "sqlSelect";
        EXPECT_THAT(
            Rows(window.quilloryDB(),
                 u"SELECT %1 FROM Lists WHERE Type LIKE '%2%'"_qs.arg(column).arg(static_cast<int>(kind))),
            testing::Contains(stored));
    }
}

} // namespace
} // namespace quillory
