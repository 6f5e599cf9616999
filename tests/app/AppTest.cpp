#include "app/App.h"

#include "mainwindow/wMainWin.h"
#include "model/Preferences.h"
#include "model/db/TableRebuild.h"
#include "model/db/Variables.h"
#include "platform/Files.h"
#include "shell/BuildSettings.h"
#include "shell/DynamicMenuItems.h"
#include "shell/RecentFilesMgr.h"
#include "support/Gui.h"
#include "support/ScriptedUser.h"
#include "support/SpecialFiles.h"
#include "support/Test.h"
#include "toolkit/MenuDispatch.h"

#include <QApplication>
#include <QDir>
#include <QFileOpenEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace quillory {
namespace {

const QString kNotADocument = "Problem occurred opening a file. Be sure this is a Quillory file.";

std::function<void(QWidget&)> Click(const QString& button)
{
    return [button](QWidget& dialog) { Find<QPushButton>(dialog, button).click(); };
}

QWidget& TheStartWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return **std::ranges::find(windows, "StartWindow", &QObject::objectName);
}

class Application : public testing::Test {
protected:
    Application()
    {
        QDir(PreferencesFolder()).removeRecursively();
        Globals::SystemPrefs() = {};
    }

    QString NewFile(const QString& name, int schemaVersion = 0)
    {
        const std::unique_ptr<Document> document = Document::Create(Sport::basketball);
        if (schemaVersion != 0)
            DatabaseGlobals::SetVariableInt(document->quilloryDB(), "schema_version", schemaVersion);
        document->Save(folder.filePath(name));
        return CanonicalPath(folder.filePath(name));
    }

    static QString PrefsFile(const QString& name = "Quillory Preferences")
    {
        return ChildPath(PreferencesFolder(), name);
    }
    static QString LastFile() { return FileClass::FromFile(PrefsFile()).GetFolderItem(kLastFilePreference); }
    static void Remember(const QString& file, const QString& prefsFile = PrefsFile())
    {
        ReplaceFile(prefsFile, (kLastFilePreference + u'\t' + file + u'\r').toUtf8());
    }

    ScriptedUser user;
    QTemporaryDir folder;
    App app;
    const QSignalSpy finished{&app, &App::Finished};
};

TEST_F(Application, TheFirstLaunchAsksForASportAndMakesAnUnsavedDocument)
{
    const WhenModal pick([](QWidget& dialog) {
        EXPECT_TRUE(TheStartWindow().isVisible());
        EXPECT_THAT(ClippedCaptions(TheStartWindow()), IsEmpty());
        EXPECT_THAT(OverlappingControls(TheStartWindow()), IsEmpty());
        EXPECT_THAT(ClippedCaptions(dialog), IsEmpty());
        EXPECT_THAT(OverlappingControls(dialog), IsEmpty());
        auto& sports = Find<Listbox>(dialog, "lb");
        sports.SetListIndex(-1);
        EXPECT_FALSE(Find(dialog, "bOK").isEnabled());
        DoubleClickCell(sports, 2, 1);
    });
    app.Launch({});

    ASSERT_EQ(app.Windows().size(), 1);
    const wMainWin& window = *app.Windows().constFirst();
    EXPECT_EQ(window.windowTitle(), "Quillory: Untitled");
    EXPECT_EQ(window.sport().Id(), Sport::soccer);
    EXPECT_FALSE(window.Saved());
    EXPECT_FALSE(TheStartWindow().isVisible());
    EXPECT_THAT(RecentFilesMgr::Items(), IsEmpty());
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Application, TheLastDocumentIsReopenedAlsoFromTheOlderPreferences)
{
    const QString file = NewFile("Team.qlx");
    Remember(file, PrefsFile("Baseball Quillory 3.0 Prefs"));
    app.Launch({});
    ASSERT_EQ(app.Windows().size(), 1);
    EXPECT_EQ(app.Windows().constFirst()->theFile(), file);
    EXPECT_TRUE(app.Windows().constFirst()->Saved());
}

TEST_F(Application, ALastDocumentThatFailsIsForgottenAndANewOneOffered)
{
    Remember(NewFile("Future.qlx", 99));
    const WhenModal cancel(Click("bCancel"));
    app.Launch({});
    EXPECT_THAT(user.messages, ElementsAre(HasText("not compatible")));
    EXPECT_FALSE(user.quitRequested);
    EXPECT_EQ(LastFile(), "");
}

TEST_F(Application, FilesThatDoNotOpenAreNeitherTouchedNorRecorded)
{
    const QString good = NewFile("Team.qlx");
    ReplaceFile(folder.filePath("Notes.qlx"), "notes");
    app.Launch({folder.filePath("Notes.qlx"), folder.filePath("Missing.qlx"), good});
    EXPECT_THAT(user.messages, ElementsAre(kNotADocument, kNotADocument));
    EXPECT_EQ(app.Windows().size(), 1);
    EXPECT_THAT(RecentFilesMgr::Items(), ElementsAre(good));
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("Notes.qlx", "Team.qlx"));
    EXPECT_EQ(ReadFile(folder.filePath("Notes.qlx")), "notes");

    app.OpenDocument(NewFile("Future.qlx", 99));
    EXPECT_TRUE(user.quitRequested);
}

TEST_F(Application, AFifoOrADeviceIsRefusedAndTheProgramGoesOn)
{
    const QStringList special = SpecialFiles(folder);
    const QString good = NewFile("Team.qlx");
    app.Launch(special + QStringList{good});
    EXPECT_THAT(user.messages, ElementsAre(kNotADocument, kNotADocument, kNotADocument, kNotADocument));
    ASSERT_EQ(app.Windows().size(), 1);

    user.files << FileChoice{special[0]};
    app.MenuAction_FileOpen();
    QFileOpenEvent recent(special[1]);
    QCoreApplication::sendEvent(qApp, &recent);
    EXPECT_EQ(user.messages.size(), 6);
    EXPECT_THAT(user.messages, testing::Each(kNotADocument));
    EXPECT_EQ(app.Windows().size(), 1);
    EXPECT_THAT(RecentFilesMgr::Items(), ElementsAre(good));
}

TEST_F(Application, ADocumentThatItsPagesCannotShowGetsNoWindow)
{
    const std::unique_ptr<Document> damaged = Document::Create(Sport::soccer);
    DatabaseGlobals::RemoveColumn(damaged->quilloryDB(), "Lists", "sortCol");
    damaged->Save(folder.filePath("Damaged.qlx"));
    app.Launch({folder.filePath("Damaged.qlx")});
    EXPECT_THAT(user.messages, ElementsAre(HasText(kNotADocument)));
    EXPECT_THAT(app.Windows(), IsEmpty());
    EXPECT_FALSE(user.quitRequested);
}

TEST_F(Application, UnreadablePreferencesAreSaidOnceAndDoNoHarm)
{
    const QString file = NewFile("Team.qlx");
    QDir().mkpath(PrefsFile());
    app.Launch({file});
    app.Quit();
    EXPECT_THAT(user.messages, ElementsAre("ERROR: Problem in OpenApp function."));
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(Application, OpenMakesASecondWindowButOpenRecentDoesNot)
{
    const QString file = NewFile("Team.qlx");
    app.Launch({file});
    RecentMenuItems().constFirst().handler();
    EXPECT_EQ(app.Windows().size(), 1);

    user.files.enqueue({file});
    const WhenModal open(Click("bCancel1"));
    app.MenuAction_FileNew();
    ASSERT_EQ(app.Windows().size(), 2);

    app.OpenDocument(NewFile("Other.qlx")); // this reads the preferences again
    EXPECT_EQ(QuilloryGlobals::DefaultDirectory(), CanonicalPath(folder.path()));

    for (wMainWin* window : app.Windows())
        window->Menus()->Choose("FileClose");
    EXPECT_TRUE(TheStartWindow().isVisible());
    RecentMenuItems().constLast().handler();
    ASSERT_EQ(app.Windows().size(), 1);
    EXPECT_EQ(RecentFilesMgr::Items().constFirst(), file);
}

TEST_F(Application, HandedOverFilesOpenAsAtLaunchOnceNoDialogWaits)
{
    const QString first = NewFile("First.qlx");
    const QString second = NewFile("Second.qlx");
    ReplaceFile(folder.filePath("Notes.qlx"), "notes");
    app.Launch({first});

    const WhenModal about([&](QWidget& dialog) {
        app.HandedOver({folder.filePath("Notes.qlx"), second});
        QTest::qWait(100);
        EXPECT_EQ(app.Windows().size(), 1);
        EXPECT_TRUE(dialog.isActiveWindow());
        Click("bClose")(dialog);
    });
    DispatchMenuItem(app.Windows().constFirst(), "HelpAbout");
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.Windows().size() == 2; }, 10000));
    EXPECT_THAT(user.messages, ElementsAre(kNotADocument));
    EXPECT_THAT(RecentFilesMgr::Items(), ElementsAre(second, first));
    wMainWin& front = *app.Windows().constLast();
    EXPECT_EQ(front.theFile(), second);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&front));

    // A start without files brings the window in front forward.
    front.showMinimized();
    app.HandedOver({});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !front.isMinimized() && front.isActiveWindow(); }, 10000));
    EXPECT_EQ(app.Windows().size(), 2);
}

TEST_F(Application, QuitStopsAtACancelledPromptAndOtherwiseRemembersTheDocuments)
{
    const QString file = NewFile("Team.qlx");
    app.Launch({file});
    app.Windows().constFirst()->SetSaved(false);
    user.answers << Answer::Cancel << Answer::Action;
    app.Quit();
    EXPECT_EQ(app.Windows().size(), 1);
    EXPECT_THAT(finished, IsEmpty());

    app.RequestQuit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 30000));
    EXPECT_EQ(LastFile(), file);
    RecentFilesMgr::Load();
    EXPECT_THAT(RecentFilesMgr::Items(), ElementsAre(file));
}

TEST_F(Application, WithoutADocumentHelpWorksAndClosingTheWindowQuits)
{
    app.Launch({folder.filePath("Missing.qlx")});
    for (const char* item : {"HelpQuilloryHelp", "OnTheWebQuilloryHomepage", "OnTheWebContactUs",
                             "OnTheWebSuggestFeature", "OnTheWebReportBug", "OnTheWebDownload"}) {
        ASSERT_TRUE(DispatchMenuItem(&TheStartWindow(), item));
        const QUrl url = user.openedUrls.last();
        if (url.isLocalFile()) {
            const QString section = url.hasFragment() ? "id=\"" + url.fragment() + u'"' : "<h1>";
            EXPECT_TRUE(ReadFile(url.toLocalFile()).contains(section.toUtf8())) << item;
        }
    }
    const WhenModal about([](QWidget& dialog) {
        EXPECT_THAT(ClippedCaptions(dialog), IsEmpty());
        EXPECT_THAT(Find<QLabel>(dialog, "stVersion").text(), HasText(BuildSettings::kVersion));
        Click("bClose")(dialog);
    });
    DispatchMenuItem(&TheStartWindow(), "HelpAbout");

    TheStartWindow().close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 30000));
}

TEST_F(Application, HelpThatNoProgramOnTheDesktopOpensSaysWhatCouldNotBeOpened)
{
    app.Launch({folder.filePath("Missing.qlx")});
    for (const char* item : {"HelpQuilloryHelp", "OnTheWebQuilloryHomepage", "OnTheWebReportBug"}) {
        user.messages.clear();
        user.desktopOpens = true;
        ASSERT_TRUE(DispatchMenuItem(&TheStartWindow(), item));
        EXPECT_THAT(user.messages, IsEmpty()) << item;

        user.desktopOpens = false;
        ASSERT_TRUE(DispatchMenuItem(&TheStartWindow(), item));
        const QUrl url = user.openedUrls.last();
        const QString named =
            url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
        EXPECT_THAT(user.messages, ElementsAre(HasText(named))) << item;
    }
}

} // namespace
} // namespace quillory
