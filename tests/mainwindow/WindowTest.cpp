#include "mainwindow/Pages.h"
#include "mainwindow/wMainWin.h"
#include "model/db/Variables.h"
#include "platform/Command.h"
#include "platform/Files.h"
#include "shell/RecentFilesMgr.h"
#include "shell/wPromptForName.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/SpecialFiles.h"
#include "support/Test.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolBar>

#include <functional>

namespace quillory {
namespace {

using namespace DatabaseGlobals;

class DocumentWindow : public testing::Test {
protected:
    DocumentWindow() { ShowActive(window); }

    bool Choose(const QString& item) { return window.Menus()->Choose(item); }
    QAction& Tool(const QString& name) const
    {
        return Find<QAction>(Find<QToolBar>(window, "ToolbarMain"), name);
    }

    ScriptedUser user;
    QTemporaryDir folder;
    const QString file = folder.filePath("Team 2.0.qlx");
    wMainWin window{Document::Create(Sport::soccer), folder.filePath("Untitled")};
};

TEST_F(DocumentWindow, TheFirstSaveAsksForANameAndLaterOnesDoNot)
{
    EXPECT_FALSE(Choose("FileSave"));
    EXPECT_FALSE(Tool("tbSave").isEnabled());

    window.SetSaved(false);
    user.files.enqueue({folder.filePath("Team 2.0")});
    Tool("tbSave").trigger();
    EXPECT_EQ(user.fileRequests.value(0).suggestedName, "Quillory File.qlx");
    EXPECT_EQ(window.windowTitle(), "Quillory: Team 2.0.qlx");
    EXPECT_EQ(RecentFilesMgr::Items().value(0), CanonicalPath(file));
    EXPECT_TRUE(window.Saved());

    window.SetSaved(false);
    const PendingEdit typing([&] { SetVariable(window.quilloryDB(), "Typed", "7"); });
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(user.fileRequests.size(), 1);
    EXPECT_EQ(GetVariable(Document::Open(file)->quilloryDB(), "Typed"), "7");
}

TEST_F(DocumentWindow, AnAddedExtensionReplacesNoFileUnasked)
{
    ReplaceFile(file, "last season");
    user.files.enqueue({folder.filePath("Team 2.0")});
    Choose("FileSaveAs");
    EXPECT_THAT(user.messages, ElementsAre(HasText("already exists")));
    EXPECT_EQ(user.questions.value(0).defaultAnswer, Answer::Cancel)
        << "Return keeps it, as in the file dialog";
    EXPECT_EQ(ReadFile(file), "last season");
}

TEST_F(DocumentWindow, ItStaysOpenAndChangedUntilItIsSavedOrGivenUp)
{
    window.SetSaved(false);
    user.answers << Answer::Cancel << Answer::Action << Answer::Action << Answer::Alternate;
    EXPECT_FALSE(window.close());
    EXPECT_THAT(user.messages, ElementsAre("Do you want to save changes to 'Untitled' before closing?"));
    EXPECT_FALSE(window.close()); // the file dialog is cancelled

    user.files.enqueue({folder.filePath("missing/Team.qlx")});
    EXPECT_FALSE(window.close());
    EXPECT_THAT(user.messages.last(), HasText("Team.qlx"));
    EXPECT_EQ(window.theFile(), folder.filePath("Untitled"));
    EXPECT_FALSE(window.Saved());

    EXPECT_TRUE(window.close());
    EXPECT_FALSE(QFileInfo::exists(window.theFile()));
}

TEST_F(DocumentWindow, ItDoesNotCloseUnderAWaitingSheet)
{
    wPromptForName sheet(&window);
    sheet.show();
    EXPECT_FALSE(window.close());
}

TEST_F(DocumentWindow, BoundsAndPageComeBackButNeverTheReportEditor)
{
    user.files.enqueue({file});
    window.move(30, 40);
    ASSERT_TRUE(Choose("EditPreferences"));
    Choose("FileSaveAs");
    {
        const wMainWin reopened(Document::Open(file), file);
        EXPECT_EQ(reopened.CurrentPanel(), Panel::Preferences);
        EXPECT_EQ(reopened.geometry().topLeft(), window.geometry().topLeft());
        EXPECT_TRUE(reopened.Saved());
    }
    window.GoToPanel(Panel::ReportEditor);
    window.MenuAction_SaveFile();
    EXPECT_EQ(wMainWin(Document::Open(file), file).CurrentPanel(), Panel::Reports);
}

TEST_F(DocumentWindow, TheReportEditorGetsItsOwnToolbarAndMenus)
{
    const auto& toolbar = Find<QToolBar>(window, "ToolbarMain");
    window.ManageToolbar(true);
    window.ManageToolbar(true);
    window.SetSaved(false);
    EXPECT_EQ(toolbar.actions().size(), 14);
    EXPECT_FALSE(Tool("tbSave").isEnabled());
    EXPECT_TRUE(Tool("editReportSave").isEnabled());
    EXPECT_EQ(window.Menus()->actions().size(), 4);
    Press(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(window.CurrentPanel(), Panel::Roster);

    window.ManageToolbar(false);
    EXPECT_EQ(toolbar.actions().size(), 11);
    EXPECT_TRUE(Tool("tbSave").isEnabled());
    Press(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(window.CurrentPanel(), Panel::Games);
}

TEST(DocumentWindows, EveryCaptionFitsOnEveryPageAtEverySize)
{
    const ScriptedUser user;
    for (const Sport sport : kSports) {
        wMainWin window(Document::Create(sport), "Untitled");
        ShowActive(window);
        for (const QSize size : {window.size(), QSize(1, 1), QSize(1400, 900)}) {
            window.resize(size);
            for (int page = 0; page <= static_cast<int>(Panel::Ftp); ++page) {
                window.GoToPanel(static_cast<Panel>(page));
                window.ManageToolbar(window.CurrentPanel() == Panel::ReportEditor);
                QCoreApplication::processEvents();
                EXPECT_THAT(ClippedCaptions(window), IsEmpty()) << page << " at " << window.width();
                EXPECT_THAT(OverlappingControls(window), IsEmpty()) << page << " at " << window.width();
            }
        }
    }
}

// Each window adds a player of its own, so that a lost save shows as a missing player.
TEST(DocumentWindows, ASaveAsksBeforeItReplacesWhatWasSavedElsewhereMeanwhile)
{
    const auto addPlayer = [](wMainWin& window, const QString& name) {
        window.quilloryDB().Execute("INSERT INTO Players (Last) VALUES (?)", name);
        window.SetSaved(false);
    };
    const auto players = [](const QString& file) {
        return Rows(Document::Open(file)->quilloryDB(), "SELECT Last FROM Players ORDER BY ID");
    };
    const QString changedQuestion = "'Team.qlx' has been changed by another window";
    const struct {
        const char* meanwhile;
        std::function<void(const QString& file)> change;
        QString question = {};
    } cases[] = {
        {"nothing", [](const QString&) {}},
        {"another window's save",
         [&](const QString& file) {
             wMainWin other(Document::Open(file), file);
             addPlayer(other, "Other");
             ASSERT_TRUE(other.MenuAction_SaveFile());
         },
         changedQuestion},
        {"another program's copy put in its place",
         [](const QString& file) { ReplaceFile(file, ReadFile(file)); }, changedQuestion},
        {"a write into it",
         [](const QString& file) {
             QFile opened(file);
             ASSERT_TRUE(opened.open(QIODevice::Append));
             opened.write(QByteArray(512, '\0'));
         },
         changedQuestion},
        // Then the save goes through the link, which stays, into the document that it leads to.
        {"its name given to a link to another document",
         [&](const QString& file) {
             const QString others = QFileInfo(file).dir().filePath("b.qlx");
             ASSERT_TRUE(QFile::rename(file, file + ".moved"));
             const std::unique_ptr<Document> other = Document::Create(Sport::baseball);
             other->quilloryDB().Execute("INSERT INTO Players (Last) VALUES ('Other')");
             other->Save(others);
             ASSERT_TRUE(QFile::link("b.qlx", file));
         },
         "'Team.qlx' has become a link to 'b.qlx', which is not the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        ScriptedUser user;
        const QTemporaryDir folder;
        const QString file = folder.filePath("Team.qlx");
        Document::Create(Sport::baseball)->Save(file);
        wMainWin mine(Document::Open(file), file);
        c.change(file);
        addPlayer(mine, "Mine");

        const bool changed = !c.question.isEmpty();
        if (changed) {
            const QByteArray theirs = ReadFile(file);
            EXPECT_FALSE(mine.MenuAction_SaveFile()); // the user cancels
            ASSERT_THAT(user.messages, ElementsAre(HasText(c.question)));
            EXPECT_EQ(user.questions[0].defaultAnswer, Answer::Cancel) << "Return keeps what was saved there";
            EXPECT_TRUE(ReadFile(file) == theirs);
            EXPECT_FALSE(mine.Saved());
            user.answers << Answer::Action;
        }
        EXPECT_TRUE(mine.MenuAction_SaveFile());
        EXPECT_TRUE(mine.Saved());
        EXPECT_THAT(players(file), testing::Contains("Mine"));

        addPlayer(mine, "Again"); // its own save is no one else's
        EXPECT_TRUE(mine.MenuAction_SaveFile());
        EXPECT_EQ(user.messages.size(), changed ? 2 : 0);
        EXPECT_THAT(players(file), testing::Not(testing::Contains("Other")));
        if (QFileInfo(file).isSymLink()) {
            EXPECT_EQ(CanonicalPath(file), CanonicalPath(folder.filePath("b.qlx")));
            EXPECT_THAT(players(file + ".moved"), IsEmpty());
        }
    }
}

// The question says what has changed: the names where they differ, the whole paths where they are one name.
TEST(DocumentWindows, TheReplaceQuestionSaysWhatHasChanged)
{
    const auto document = [](const QDir& folder, const QString& name) {
        EXPECT_TRUE(folder.mkpath(QFileInfo(folder.filePath(name)).path()));
        Document::Create(Sport::soccer)->Save(folder.filePath(name));
    };
    const auto relink = [](const QDir& folder, const QString& link, const QString& target) {
        QFile::remove(folder.filePath(link));
        EXPECT_TRUE(QFile::link(folder.filePath(target), folder.filePath(link)));
    };
    const struct {
        const char* meanwhile;
        QString path;
        std::function<void(const QDir& folder)> before;
        std::function<void(const QDir& folder)> change;
        QString question; // with <> for the folder
    } cases[] = {
        {"the link leads to another document", "Team.qlx",
         [&](const QDir& folder) {
             document(folder, "a.qlx");
             relink(folder, "Team.qlx", "a.qlx");
         },
         [&](const QDir& folder) {
             document(folder, "c.qlx");
             relink(folder, "Team.qlx", "c.qlx");
         },
         "'Team.qlx' now leads to 'c.qlx', which is not the file"},
        {"the name given to a link to a namesake elsewhere", "Team.qlx",
         [&](const QDir& folder) { document(folder, "Team.qlx"); },
         [&](const QDir& folder) {
             document(folder, "other/Team.qlx");
             relink(folder, "Team.qlx", "other/Team.qlx");
         },
         "'<>/Team.qlx' has become a link to '<>/other/Team.qlx', which is not the file"},
        {"the link replaced by a document", "Team.qlx",
         [&](const QDir& folder) {
             document(folder, "a.qlx");
             relink(folder, "Team.qlx", "a.qlx");
         },
         [&](const QDir& folder) {
             QFile::remove(folder.filePath("Team.qlx"));
             document(folder, "Team.qlx");
         },
         "'Team.qlx' is no longer a link but a file of its own, which is not the file"},
        {"a linked folder on the way leads elsewhere", "top/lnk/../Team.qlx",
         [&](const QDir& folder) {
             document(folder, "real/Team.qlx");
             EXPECT_TRUE(folder.mkpath("real/sub") && folder.mkpath("top"));
             relink(folder, "top/lnk", "real/sub");
         },
         [&](const QDir& folder) {
             document(folder, "again/Team.qlx");
             EXPECT_TRUE(folder.mkpath("again/sub"));
             relink(folder, "top/lnk", "again/sub");
         },
         "'<>/top/lnk/../Team.qlx' now leads to '<>/again/Team.qlx', which is not the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        ScriptedUser user;
        const QTemporaryDir temporary;
        const QDir folder(CanonicalPath(temporary.path()));
        c.before(folder);
        const QString path = folder.filePath(c.path);
        wMainWin mine(Document::Open(path), path);
        c.change(folder);
        mine.SetSaved(false);

        EXPECT_FALSE(mine.MenuAction_SaveFile());
        EXPECT_THAT(user.messages, ElementsAre(HasText(QString(c.question).replace("<>", folder.path()))));
        EXPECT_FALSE(mine.Saved());
    }
}

// Nothing that a save could replace is there, so it is refused before a question offers to replace it.
TEST(DocumentWindows, ANameThatHasComeToLeadToNoRegularFileIsRefusedUnasked)
{
    const ScriptedUser user;
    const QTemporaryDir folder;
    const QTemporaryDir elsewhere;
    const QString file = folder.filePath("Team.qlx");
    for (const QString& special : SpecialFiles(elsewhere)) {
        SCOPED_TRACE(special.toStdString());
        QFile::remove(file);
        Document::Create(Sport::soccer)->Save(file);
        wMainWin mine(Document::Open(file), file);
        ASSERT_TRUE(QFile::remove(file) && QFile::link(special, file));
        mine.SetSaved(false);

        EXPECT_THROW(mine.MenuAction_SaveFile(), FileError);
        EXPECT_THAT(user.questions, IsEmpty());
        EXPECT_FALSE(mine.Saved());
    }
}

TEST(DocumentWindows, NoControlLiesOverAnotherAtTheSmallestSizeWhereverTheSplittersAre)
{
    const ScriptedUser user;
    for (const Sport sport : kSports) {
        wMainWin window(Document::Create(sport), "Untitled");
        ShowActive(window);
        window.pages().FillNewDocument();
        window.resize(1, 1);
        const auto walk = [&](const std::string& what) {
            const QStringList faults = AtEverySplitterPosition(
                window, [&] { return OverlappingControls(window) + ClippedCaptions(window); });
            EXPECT_THAT(faults, IsEmpty()) << "sport " << static_cast<int>(sport) << ", " << what;
        };
        for (int page = 0; page <= static_cast<int>(Panel::Ftp); ++page) {
            window.GoToPanel(static_cast<Panel>(page));
            window.ManageToolbar(window.CurrentPanel() == Panel::ReportEditor);
            walk("page " + std::to_string(page));
        }
        // Each kind of report shows other controls, a chooser of players or games among them.
        window.GoToPanel(Panel::Reports);
        auto& reports = Find<Listbox>(window, "lbReportsList");
        ASSERT_GT(reports.ListCount(), 0);
        for (int row = 0; row < reports.ListCount(); ++row) {
            reports.SetListIndex(row);
            walk(reports.Cell(row, 2).toStdString());
        }
    }
}

} // namespace
} // namespace quillory
