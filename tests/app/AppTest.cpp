#include "app/App.h"

#include "mainwindow/wMainWin.h"
#include "model/Preferences.h"
#include "model/db/TableRebuild.h"
#include "model/db/Variables.h"
#include "platform/Command.h"
#include "platform/Files.h"
#include "shell/BuildSettings.h"
#include "shell/DynamicMenuItems.h"
#include "shell/RecentFilesMgr.h"
#include "support/Gui.h"
#include "support/Rows.h"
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

#include <stdexcept>

namespace quillory {
namespace {

const QString kNotADocument = "Problem occurred opening a file. Be sure this is a Quillory file.";
const QString kNewer = "This application is not compatible with this database.";
const QString kMissing = "There is no such file.";
const QString kSpecial = "It is not a regular file.";

// A user who starts the program again while its first question waits.
class InterruptedUser : public ScriptedUser {
public:
    std::function<void()> whileAsked;

    Answer Ask(const Question& question, QObject* parent) override
    {
        if (whileAsked)
            std::exchange(whileAsked, {})();
        return ScriptedUser::Ask(question, parent);
    }
};

// One who also quits when the program asks for it.
class QuittingUser : public InterruptedUser {
public:
    explicit QuittingUser(App& app) : m_app(app) {}
    void RequestQuit() override { m_app.RequestQuit(); }

private:
    App& m_app;
};

// The lines that name the files which did not open, each with its reason.
QStringList Named(const QList<std::pair<QString, QString>>& failures)
{
    QStringList lines;
    for (const auto& [file, reason] : failures)
        lines << file + ": " + reason;
    return lines;
}

// The same for files that all failed for one reason.
QStringList Named(const QStringList& files, const QString& reason)
{
    QList<std::pair<QString, QString>> failures;
    for (const QString& file : files)
        failures.append({file, reason});
    return Named(failures);
}

std::function<void(QWidget&)> Click(const QString& button)
{
    return [button](QWidget& dialog) { Find<QPushButton>(dialog, button).click(); };
}

QWidget& TheStartWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return **std::ranges::find(windows, "StartWindow", &QObject::objectName);
}

// The program builds its Start window only when it first shows it.
bool StartWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::ranges::any_of(windows, [](const QWidget* window) {
        return window->objectName() == "StartWindow" && window->isVisible();
    });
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
    ASSERT_EQ(user.questions.size(), 1);
    EXPECT_EQ(user.questions[0].message, "2 files could not be opened.");
    EXPECT_EQ(
        user.questions[0].explanation.split(u'\n'),
        Named({{folder.filePath("Notes.qlx"), kNotADocument}, {folder.filePath("Missing.qlx"), kMissing}}));
    EXPECT_EQ(app.Windows().size(), 1);
    EXPECT_THAT(RecentFilesMgr::Items(), ElementsAre(good));
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("Notes.qlx", "Team.qlx"));
    EXPECT_EQ(ReadFile(folder.filePath("Notes.qlx")), "notes");
}

TEST_F(Application, AFifoOrADeviceIsRefusedAndTheProgramGoesOn)
{
    const QStringList special = SpecialFiles(folder);
    const QString good = NewFile("Team.qlx");
    app.Launch(special + QStringList{good});
    ASSERT_EQ(user.questions.size(), 1);
    EXPECT_EQ(user.questions[0].explanation.split(u'\n'), Named(special, kSpecial));
    ASSERT_EQ(app.Windows().size(), 1);

    user.files << FileChoice{special[0]};
    app.MenuAction_FileOpen();
    QFileOpenEvent recent(special[1]);
    QCoreApplication::sendEvent(qApp, &recent);
    EXPECT_THAT(user.messages.sliced(1), ElementsAre(kSpecial, kSpecial));
    EXPECT_EQ(user.questions[2].explanation, special[1]);
    EXPECT_EQ(app.Windows().size(), 1);
    EXPECT_THAT(RecentFilesMgr::Items(), ElementsAre(good));
}

// The message says which file, and why.
TEST_F(Application, AFileThatDoesNotOpenIsNamedWithItsReason)
{
    ReplaceFile(folder.filePath("Notes.qlx"), "notes");
    const QString future = NewFile("Future.qlx", 99);
    app.Launch({NewFile("Team.qlx")});
    const std::pair<QString, QString> cases[] = {
        {folder.filePath("Missing.qlx"), kMissing},
        {SpecialFiles(folder)[2], kSpecial},
        {folder.filePath("Notes.qlx"), kNotADocument},
        {future, kNewer},
    };
    for (const auto& [file, reason] : cases) {
        user.questions.clear();
        user.files << FileChoice{file};
        app.MenuAction_FileOpen();
        ASSERT_EQ(user.questions.size(), 1) << file;
        EXPECT_EQ(user.questions[0].message, reason);
        EXPECT_EQ(user.questions[0].explanation, file);
    }
    EXPECT_EQ(app.Windows().size(), 1);
}

// A program started for a document of a newer version alone has nothing to show and ends. Once it runs, such
// a document is refused alone, also when only the Start window is left.
TEST_F(Application, ADocumentOfANewerVersionIsRefusedAloneOnceTheProgramRuns)
{
    const QString future = NewFile("Future.qlx", 99);
    const QString team = NewFile("Team.qlx");
    const std::pair<const char*, std::function<void(QWidget&)>> ways[] = {
        {"a later start", [&](QWidget&) { app.HandedOver({future}); }},
        {"File > Open",
         [&](QWidget& front) {
             user.files << FileChoice{future};
             DispatchMenuItem(&front, "FileOpen");
         }},
        {"Open Recent",
         [&](QWidget&) {
             QFileOpenEvent recent(future);
             QCoreApplication::sendEvent(qApp, &recent);
         }},
    };
    app.Launch({future});
    EXPECT_THAT(user.messages, ElementsAre(kNewer));
    EXPECT_TRUE(user.quitRequested);

    user.quitRequested = false;
    user.messages.clear();
    app.Launch({future, team});
    EXPECT_THAT(user.messages, ElementsAre(kNewer));
    for (const bool documentOpen : {true, false}) {
        if (!documentOpen)
            app.Windows().constFirst()->close();
        for (const auto& [what, open] : ways) {
            user.messages.clear();
            open(documentOpen ? *app.Windows().constFirst() : TheStartWindow());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !user.messages.isEmpty(); }, 5000)) << what;
            QTest::qWait(50);
            EXPECT_THAT(user.messages, ElementsAre(kNewer)) << what;
            EXPECT_EQ(app.Windows().size(), documentOpen ? 1 : 0) << what;
            EXPECT_EQ(StartWindowShown(), !documentOpen) << what;
            EXPECT_FALSE(user.quitRequested) << what;
        }
    }
    EXPECT_THAT(finished, IsEmpty());
}

TEST_F(Application, TheFilesOfALaterStartThatDoNotOpenAreNamedInOneMessage)
{
    app.Launch({NewFile("Team.qlx")});
    const auto missing = [&](qsizetype count) {
        QStringList files;
        for (qsizetype index = 0; index < count; ++index)
            files << folder.filePath(QString("Missing %1.qlx").arg(index));
        return files;
    };

    app.HandedOver(missing(20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !user.questions.isEmpty(); }, 5000));
    QTest::qWait(50);
    ASSERT_EQ(user.questions.size(), 1);
    EXPECT_EQ(user.questions[0].message, "20 files could not be opened.");
    EXPECT_EQ(user.questions[0].explanation.split(u'\n'), Named(missing(20), kMissing));

    // A start may name ever so many: those beyond the first are left out, and said to be.
    user.questions.clear();
    app.HandedOver(missing(App::kMostFilesAtOnce + 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !user.questions.isEmpty(); }, 5000));
    QTest::qWait(50);
    ASSERT_EQ(user.questions.size(), 1);
    const QString leftOut =
        QString("5000 more files were left out: at most %1 open at once.").arg(App::kMostFilesAtOnce);
    EXPECT_EQ(user.questions[0].explanation.split(u'\n'), Named(missing(App::kMostFilesAtOnce), kMissing)
                                                              << "" << leftOut);
    EXPECT_EQ(app.Windows().size(), 1);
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

// real/team.qlx is what top/lnk/../team.qlx opens when top/lnk leads to real/sub, whether top/team.qlx exists
// or not. That path is kept as given, from the command line or a later start to the save and the recent list.
TEST_F(Application, APathThatClimbsOutOfALinkedFolderIsSavedWhereItWasRead)
{
    const auto document = [&](const QString& name, const QString& player) {
        const std::unique_ptr<Document> made = Document::Create(Sport::basketball);
        made->quilloryDB().Execute("INSERT INTO Players (Last) VALUES (?)", player);
        made->Save(folder.filePath(name));
    };
    const QDir root(folder.path());
    QStringList given;
    for (const QString set : {"1", "2", "3", "4"}) {
        ASSERT_TRUE(root.mkpath(set + "/real/sub") && root.mkpath(set + "/top"));
        ASSERT_TRUE(QFile::link(folder.filePath(set + "/real/sub"), folder.filePath(set + "/top/lnk")));
        document(set + "/real/team.qlx", "Alpha");
        if (set == "1" || set == "3") // the namesake that the path's text alone would name
            document(set + "/top/team.qlx", "Beta");
        given << set + "/top/lnk/../team.qlx";
    }
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    app.Launch(given.mid(0, 2));
    QDir::setCurrent(current);
    app.HandedOver({folder.filePath(given[2]), folder.filePath(given[3])});
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.Windows().size() == 4; }, 10000));

    QStringList paths;
    for (int index = 0; index < 4; ++index) {
        const QString path = folder.filePath(given[index]);
        SCOPED_TRACE(path.toStdString());
        paths.prepend(path);
        wMainWin& window = *app.Windows()[index];
        EXPECT_EQ(window.theFile(), path);
        EXPECT_THAT(Rows(window.quilloryDB(), "SELECT Last FROM Players"), ElementsAre("Alpha"));

        window.quilloryDB().Execute("INSERT INTO Players (Last) VALUES ('Saved')");
        window.SetSaved(false);
        EXPECT_TRUE(window.MenuAction_SaveFile());
        EXPECT_THAT(
            Rows(Document::Open(folder.filePath(QString::number(index + 1) + "/real/team.qlx"))->quilloryDB(),
                 "SELECT Last FROM Players"),
            ElementsAre("Alpha", "Saved"));
        const QString namesake = folder.filePath(QString::number(index + 1) + "/top/team.qlx");
        ASSERT_EQ(QFileInfo::exists(namesake), index % 2 == 0);
        if (index % 2 == 0) {
            EXPECT_THAT(Rows(Document::Open(namesake)->quilloryDB(), "SELECT Last FROM Players"),
                        ElementsAre("Beta"));
        }
        EXPECT_FALSE(window.MenuAction_SaveFileAs()); // the user cancels
        ASSERT_FALSE(user.fileRequests.isEmpty());
        EXPECT_EQ(user.fileRequests.constLast().suggestedName, "team.qlx");
    }
    EXPECT_THAT(user.questions, IsEmpty());
    EXPECT_EQ(RecentFilesMgr::Items(), paths);

    app.RequestQuit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 30000));
    EXPECT_THAT(paths, testing::Contains(LastFile()));
}

// Open Recent offers the link that was opened, and opens what the link leads to now.
TEST_F(Application, OpenRecentOpensThePathAsGivenWhereverItNowLeads)
{
    const QString first = NewFile("First.qlx");
    const QString second = NewFile("Second.qlx");
    const std::unique_ptr<Document> other = Document::Open(second);
    other->quilloryDB().Execute("INSERT INTO Players (Last) VALUES ('Second')");
    other->Save(second);
    const QString link = folder.filePath("Team.qlx");
    ASSERT_TRUE(QFile::link(first, link));
    app.Launch({link});
    EXPECT_THAT(RecentFilesMgr::Items(), ElementsAre(link));
    app.Windows().constFirst()->Menus()->Choose("FileClose");
    ASSERT_TRUE(QFile::remove(link) && QFile::link(second, link));

    ASSERT_THAT(RecentMenuItems(), testing::SizeIs(1));
    RecentMenuItems().constFirst().handler();
    ASSERT_EQ(app.Windows().size(), 1);
    EXPECT_EQ(app.Windows().constFirst()->theFile(), link);
    EXPECT_THAT(Rows(app.Windows().constFirst()->quilloryDB(), "SELECT Last FROM Players"),
                ElementsAre("Second"));
    EXPECT_THAT(RecentFilesMgr::Items(), ElementsAre(link));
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

// A later start during a quit always leaves the program with a window: its documents, or else the Start
// window. The quit that it interrupted ends there.
TEST_F(Application, AQuitThatALaterStartInterruptsLeavesThatStartAWindow)
{
    const QString team = NewFile("Team.qlx");
    const QString other = NewFile("Other.qlx");
    const QString missing = folder.filePath("Missing.qlx");
    const struct {
        const char* what;
        QList<QStringList> starts;
        Answer answer;
        QStringList windows; // the documents open afterwards
        QStringList said;    // after the save prompt
        bool ends = false;
    } cases[] = {
        {"no later start", {}, Answer::Alternate, {}, {}, true},
        {"a start without files", {{}}, Answer::Alternate, {}, {}},
        {"a start with a file that does not open", {{missing}}, Answer::Alternate, {}, {kMissing}},
        {"the prompt cancelled", {{missing}}, Answer::Cancel, {team}, {kMissing}},
        {"two starts, one with a document", {{}, {other}}, Answer::Alternate, {other}, {}},
    };
    for (const auto& interrupted : cases) {
        InterruptedUser asked;
        app.OpenDocument(team);
        ASSERT_EQ(app.Windows().size(), 1);
        app.Windows().constFirst()->SetSaved(false);
        asked.answers << interrupted.answer;
        asked.whileAsked = [&] {
            for (const QStringList& files : interrupted.starts)
                app.HandedOver(files);
        };
        const qsizetype ends = finished.size();
        DispatchMenuItem(app.Windows().constFirst(), "FileQuit");
        const auto documents = [&] {
            QStringList files;
            for (const wMainWin* window : app.Windows())
                files << window->theFile();
            return files;
        };
        const auto settled = [&] {
            const bool shown =
                interrupted.windows.isEmpty() ? StartWindowShown() : documents() == interrupted.windows;
            return asked.messages.size() == 1 + interrupted.said.size() &&
                   (interrupted.ends ? finished.size() > ends : shown);
        };
        EXPECT_TRUE(QTest::qWaitFor(settled, 5000)) << interrupted.what;
        QTest::qWait(100);
        EXPECT_EQ(finished.size() > ends, interrupted.ends) << interrupted.what;
        EXPECT_EQ(documents(), interrupted.windows) << interrupted.what;
        if (!interrupted.ends) {
            EXPECT_EQ(StartWindowShown(), interrupted.windows.isEmpty()) << interrupted.what;
        }
        EXPECT_THAT(asked.messages.constFirst(), HasText("Do you want to save changes")) << interrupted.what;
        EXPECT_EQ(asked.messages.sliced(1), interrupted.said) << interrupted.what;
        for (wMainWin* window : app.Windows()) {
            window->SetSaved(true);
            window->close();
        }
    }
}

// While the quit's question waits on one window, the other windows still take commands.
TEST_F(Application, QuitChosenAgainWhileItsQuestionWaitsIsNotRepeatedAfterCancel)
{
    app.Launch({NewFile("Team.qlx"), NewFile("Other.qlx")});
    ASSERT_EQ(app.Windows().size(), 2);
    wMainWin& changed = *app.Windows().constFirst();
    changed.SetSaved(false);
    InterruptedUser asked;
    asked.answers << Answer::Cancel;
    asked.whileAsked = [&] { DispatchMenuItem(app.Windows().constLast(), "FileQuit"); };
    DispatchMenuItem(&changed, "FileQuit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.messages.isEmpty(); }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(asked.messages.size(), 1);
    EXPECT_EQ(app.Windows().size(), 2);
    EXPECT_THAT(finished, IsEmpty());
}

// A newer document alone ends the program, but not when a later start came while its message waited: that
// start was told its files are taken, and it gets its documents or else the Start window.
TEST_F(Application, ALaterStartDuringTheMessageOfANewerDocumentKeepsTheProgram)
{
    const QString future = NewFile("Future.qlx", 99);
    const QString team = NewFile("Team.qlx");
    const struct {
        const char* what;
        std::function<void(ScriptedUser&)> open;
        QStringList laterStart;
    } ways[] = {
        {"at launch", [&](ScriptedUser&) { app.Launch({future}); }, {team}},
        {"at launch, a start without files", [&](ScriptedUser&) { app.Launch({future}); }, {}},
        {"a later start", [&](ScriptedUser&) { app.HandedOver({future}); }, {team}},
        {"File > Open",
         [&](ScriptedUser& asked) {
             asked.files << FileChoice{future};
             DispatchMenuItem(&TheStartWindow(), "FileOpen");
         },
         {team}},
    };
    for (const auto& way : ways) {
        const QStringList& files = way.laterStart;
        QuittingUser asked(app);
        asked.whileAsked = [&] { app.HandedOver(files); };
        way.open(asked);
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.Windows().size() == files.size(); }, 5000)) << way.what;
        QTest::qWait(100);
        EXPECT_THAT(asked.messages, ElementsAre(kNewer)) << way.what;
        ASSERT_EQ(app.Windows().size(), files.size()) << way.what;
        EXPECT_THAT(finished, IsEmpty()) << way.what;
        if (files.isEmpty()) {
            EXPECT_TRUE(StartWindowShown()) << way.what;
            continue;
        }
        EXPECT_EQ(app.Windows().constFirst()->theFile(), team) << way.what;
        app.Windows().constFirst()->close();
    }
}

// The shutdown that a failure announces is a quit. A later start that comes while its message waits keeps the
// program, as one during a quit's question does; a start whose files meet the failure came before it, and the
// program ends.
TEST_F(Application, TheShutdownAfterAFailureGivesWayOnlyToALaterStartThatCameFirst)
{
    // Whose answer to the message of a missing file meets a failure that no one expects.
    class FailingUser : public QuittingUser {
    public:
        using QuittingUser::QuittingUser;
        Answer Ask(const Question& question, QObject* parent) override
        {
            const Answer answer = QuittingUser::Ask(question, parent);
            if (question.message == kMissing)
                throw std::logic_error("unexpected");
            return answer;
        }
    };
    const QString team = NewFile("Team.qlx");
    const QString missing = folder.filePath("Missing.qlx");
    for (const QStringList& files : {QStringList{missing}, QStringList{team, missing}}) {
        app.Launch({team});
        app.Windows().constFirst()->close();
        ASSERT_TRUE(StartWindowShown());
        const qsizetype ends = finished.size();
        FailingUser asked(app);
        app.HandedOver(files);
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished.size() > ends; }, 5000)) << files.size();
        EXPECT_THAT(asked.messages, ElementsAre(kMissing, HasText("must now shut down"))) << files.size();
        EXPECT_THAT(app.Windows(), IsEmpty()) << files.size();
    }

    // That start has been told that its files are taken.
    QuittingUser asked(app);
    asked.whileAsked = [&] { app.HandedOver({team}); };
    const qsizetype ends = finished.size();
    RunCommand([] { throw std::logic_error("unexpected"); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.Windows().size() == 1; }, 5000));
    QTest::qWait(100);
    EXPECT_THAT(asked.messages, ElementsAre(HasText("must now shut down")));
    EXPECT_EQ(finished.size(), ends);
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
