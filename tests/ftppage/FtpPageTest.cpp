#include "ftp/FtpServer.h"
#include "ftp/ScriptedFtpServer.h"
#include "ftppage/ErrorWin.h"
#include "ftppage/ProgressWin.h"
#include "ftppage/RemoteSite.h"
#include "ftppage/ccFTP.h"
#include "platform/Files.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "support/TestHost.h"
#include "toolkit/MenuDispatch.h"
#include "toolkit/PopupMenu.h"

#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QWindow>

namespace quillory {
namespace {

constexpr int kPatience = 60'000;

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

struct FtpPage : testing::Test {
    FtpPage()
    {
        page.Open();
        page.Initialize();
        ShowActive(page);
    }

    bool WriteSite(const QString& folder)
    {
        for (const QString& name : std::as_const(sitePages))
            ReplaceFile(ChildPath(folder, name), name.toUtf8());
        return siteIsComplete;
    }

    void Set(const QString& field, const QString& text) { Find<QLineEdit>(page, field).setText(text); }

    void Connect(const QString& server, int port)
    {
        Set("ServerField", server);
        Set("PortField", QString::number(port));
        connectButton.click();
        Finish();
    }

    void Connect(const FtpServer& server)
    {
        Set("UserField", server.User());
        Set("PassField", server.Password());
        Connect(server.Host(), server.Port());
    }

    // Waits until the progress sheet has gone.
    void Finish()
    {
        const auto* sheet = page.findChild<ProgressWin*>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet || !sheet->isVisible(); }, kPatience));
    }

    bool Run(const QString& item)
    {
        const bool enabled = DispatchMenuItem(&page, item);
        Finish();
        return enabled;
    }

    void RunWithName(const QString& item, const QString& name)
    {
        const WhenModal prompt([&](QWidget&) { Type(name + "\n"); });
        Run(item);
    }

    // Reads the error sheets as they come, and dismisses them.
    QStringList Errors()
    {
        QStringList errors;
        while (auto* sheet = qobject_cast<ErrorWin*>(QApplication::activeModalWidget())) {
            errors << Find<QLabel>(*sheet, "TitleField").text() + ": " +
                          Find<QLabel>(*sheet, "MessageField").text();
            EXPECT_THAT(ClippedCaptions(*sheet), IsEmpty());
            EXPECT_THAT(OverlappingControls(*sheet), IsEmpty());
            Find<QPushButton>(*sheet, "OKButton").click();
        }
        return errors;
    }

    void Select(const QString& name)
    {
        files.SetListIndex(static_cast<int>(ColumnTexts(files, 0).indexOf(name)));
    }

    ScriptedUser user;
    TestHost host;
    QStringList sitePages = {"Batting.html", "Roster.html"};
    bool siteIsComplete = true;
    ccFTP page{host, [this](const QString& folder) { return WriteSite(folder); }};
    QAbstractButton& connectButton = Find<QAbstractButton>(page, "bConnect");
    Listbox& files = Find<Listbox>(page, "FileList");
};

TEST_F(FtpPage, EverySettingMarksTheDocumentAndComesBack)
{
    EXPECT_THAT(ClippedCaptions(page), IsEmpty());
    EXPECT_THAT(OverlappingControls(page), IsEmpty());
    EXPECT_FALSE(connectButton.isEnabled() || Run("FTPRefresh"));
    Set("ServerField", "example.com");
    Set("PassField", "secret");
    EXPECT_TRUE(connectButton.isEnabled());

    host.saved = true;
    Find<QCheckBox>(page, "SecureBox").click();
    EXPECT_FALSE(host.saved);
    Find<QCheckBox>(page, "AnonymousBox").click();
    page.SavePrefs();
    EXPECT_THAT(Rows(host.quilloryDB(), "SELECT Value FROM Variables WHERE Name LIKE 'FTP%' ORDER BY Name"),
                ElementsAre("True", "", "", "True", "example.com", "", "21"));

    host.saved = true;
    ccFTP reopened(host, {});
    reopened.Initialize();
    EXPECT_EQ(Find<QLineEdit>(reopened, "ServerField").text(), "example.com");
    EXPECT_FALSE(Find(reopened, "UserField").isEnabled());
    EXPECT_TRUE(Find(reopened, "bConnect").isEnabled());
    EXPECT_TRUE(host.saved) << "loading is no change";
}

TEST_F(FtpPage, BrowsesUploadsRenamesDownloadsAndDeletes)
{
    const FtpServer server(FtpServer::Kind::Vsftpd);
    Connect(server);
    RunWithName("FTPCreateNewFolder", "../out");
    EXPECT_THAT(user.messages, ElementsAre(HasText("A name cannot be")));
    RunWithName("FTPCreateNewFolder", "web site");
    DoubleClickCell(files, 0, 0);
    Finish();
    EXPECT_EQ(Find<PopupMenu>(page, "pmListPath").Text(), "web site");

    // What is dropped is read as the kernel reads its path, out of where a linked folder leads.
    ASSERT_TRUE(QDir(host.folder.path()).mkpath("real/sub"));
    ASSERT_TRUE(QFile::link(host.folder.filePath("real/sub"), host.folder.filePath("lnk")));
    ReplaceFile(host.folder.filePath("real/a.jpg"), "picture");
    ReplaceFile(host.folder.filePath("a.jpg"), "namesake");
    QMimeData dragged;
    dragged.setUrls({QUrl::fromLocalFile(host.folder.filePath("lnk/../a.jpg"))});
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &dragged, {}, {});
    QDropEvent drop({5, 5}, Qt::CopyAction, &dragged, {}, {});
    QApplication::sendEvent(files.viewport(), &enter);
    QApplication::sendEvent(files.viewport(), &drop);
    Finish();
    Select("a.jpg");
    RunWithName("FTPRenameItem", "b.jpg");
    EXPECT_THAT(ColumnTexts(files, 0), ElementsAre("b.jpg"));
    dragged.setUrls({QUrl::fromLocalFile(host.folder.filePath("lnk/.."))});
    QApplication::sendEvent(files.viewport(), &enter);
    QApplication::sendEvent(files.viewport(), &drop);
    Finish();
    EXPECT_THAT(ColumnTexts(files, 0), ElementsAre("b.jpg", "real"));

    Find<QAbstractButton>(page, "UpLevelButton").click();
    Finish();
    Select("web site");
    user.files.enqueue({host.folder.path()});
    Run("FTPDownload");
    EXPECT_EQ(ReadFile(host.folder.filePath("web site/b.jpg")), "picture");

    Select("web site");
    user.answers << Answer::Action;
    Run("FTPDelete");
    EXPECT_THAT(Entries(server.Local()), IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty());

    Set("ServerField", "");
    connectButton.click();
    EXPECT_EQ(connectButton.text(), "Connect");
}

TEST_F(FtpPage, PublishingReplacesItsOwnFolderAndNothingElse)
{
    const FtpServer server(FtpServer::Kind::Pyftpdlib);
    QDir(server.Local()).mkdir("Quillory");
    Connect(server);
    Run("FTPUploadReports");
    ReplaceFile(server.Local("quillory/.htaccess"), "keep");

    sitePages = {"Pitching.html"};
    siteIsComplete = false;
    Run("FTPUploadReports");
    EXPECT_THAT(Entries(server.Local("quillory")), ElementsAre(".htaccess", "Batting.html", "Roster.html"));

    siteIsComplete = true;
    Run("FTPUploadReports");
    EXPECT_THAT(Entries(server.Local("quillory")), ElementsAre(".htaccess", "Pitching.html"));
    {
        const WhenModal choose(ChooseRow("Upload Reports"));
        QTest::mousePress(&Find(page, "cSetButton"), Qt::LeftButton);
    }
    Finish();
    EXPECT_THAT(Entries(server.Local()), ElementsAre("Pitching.html", "Quillory", "quillory"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(FtpPage, EachFailureOfARealServerHasItsSheet)
{
    FtpServer server(FtpServer::Kind::Pyftpdlib);
    Find<QCheckBox>(page, "SecureBox").setChecked(true);
    Connect(server);
    EXPECT_THAT(Errors(), ElementsAre(HasText("Login Failure"))) << "the certificate is not trusted";

    server.TrustCertificate();
    Set("PassField", "wrong");
    Connect(server.Host(), server.Port());
    EXPECT_THAT(Errors(), ElementsAre(HasText("Login Failure: 530")));

    Set("PathField", "/missing");
    Connect(server);
    EXPECT_THAT(Errors(), ElementsAre(HasText("Protocol Error: 550")));
    EXPECT_FALSE(Run("FTPUploadReports")) << "no folder has been listed";

    Run("FTPRefresh");
    DispatchMenuItem(&page, "FTPUploadReports");
    server.Kill();
    Finish();
    EXPECT_THAT(Errors(), ElementsAre("Connection Lost: A TCP Error 102 was encountered."));
}

TEST_F(FtpPage, RefusalsInAQueueAreToldOnceAndASilentServerCanBeAborted)
{
    ScriptedFtpServer server;
    server.Answer("STOR", "552 <b>Full</b>" + QByteArray(" and so on").repeated(20));
    Connect(server.Host(), server.Port());
    server.commands.clear();
    Run("FTPUploadReports");
    EXPECT_THAT(Errors(), ElementsAre(HasText("Protocol Error: 552 <b>Full</b>")));
    EXPECT_THAT(server.commands, testing::Contains("LIST"));

    connectButton.click();
    server.Ignore("USER");
    connectButton.click();
    QTest::keyClick(page.findChild<ProgressWin*>(), Qt::Key_Escape);
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_FALSE(page.findChild<ProgressWin*>()->windowHandle()->handle())
        << "it could still be given the keys";
}

// The local copy of a large book's site takes a lot of room, and nothing reads it once its upload has ended.
TEST(ReportUpload, LeavesNoLocalCopyOfTheSiteHoweverItEnds)
{
    ScriptedFtpServer server;
    QString folder;
    bool complete = true;
    const RemoteSite::SiteWriter writeSite = [&](const QString& into) {
        folder = into;
        ReplaceFile(ChildPath(into, "Roster.html"), "roster");
        return complete;
    };
    bool storing = false;
    const auto hold = [&] { server.On("STOR", [&] { storing = true; }); };
    const struct {
        const char* ending;
        std::function<void()> before;
        std::function<void(std::unique_ptr<RemoteSite>& site)> during = {};
    } endings[] = {
        {"sent", [] {}},
        {"with pages missing", [&] { complete = false; }},
        {"refused", [&] { server.Answer("STOR", "552 Full"); }},
        {"with the connection lost", [&] { server.On("STOR", [&] { server.HangUp(); }); }},
        {"aborted", hold,
         [&](auto& site) {
             site->AbortTransfer();
             server.Reply("426 Aborted");
         }},
        {"with the window closed", hold, [](auto& site) { site.reset(); }},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.ending);
        complete = true;
        storing = false;
        server.Restore("STOR");
        server.uploaded.clear();
        e.before();
        auto site = std::make_unique<RemoteSite>();
        site->Start({.server = server.Host(), .port = server.Port()});
        ASSERT_TRUE(QTest::qWaitFor([&] { return site->HasFolder() && site->IsReady(); }, kPatience));

        site->UploadReportsFolder(writeSite);
        ASSERT_FALSE(folder.isEmpty());
        if (e.during) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return storing; }, kPatience));
            EXPECT_EQ(ReadFile(ChildPath(folder, "Roster.html")), "roster");
            e.during(site);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !site || !site->mySocket().IsBusy(); }, kPatience));
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder).path()));
        if (e.ending == std::string_view("sent")) {
            EXPECT_EQ(server.uploaded, "roster");
        }
        folder.clear();
    }
}

} // namespace
} // namespace quillory
