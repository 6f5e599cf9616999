// The control connection against a scripted server: logins, single commands, aborts and losses.
#include "ftp/Client.h"
#include "ftp/FTPQueue.h"
#include "ftp/LoginAction.h"

namespace quillory {
namespace {

using Login = Scripted;
using Session = LoggedIn;

TEST_F(Login, TellsItsStepsAndIgnoresRequestsMeanwhile)
{
    server.directory = "/home";
    server.On("PASS", [&] {
        client.Delete("early", false);
        server.Reply("230 Welcome");
    });
    EXPECT_EQ(LogIn(), "logged in");
    EXPECT_EQ(Commands(), "USER coach, PASS secret, PWD");
    EXPECT_EQ(client.CurrentDirectory(), "/home");
    EXPECT_THAT(client.progress,
                ElementsAre("Logging In... Opening Connection", "Logging In... Sending Username",
                            "Logging In... Sending Password", "Logging In... Getting Directory"));

    server.Answer("USER", "230 No password needed");
    client.Perform(std::make_shared<LoginAction>("other", "", false));
    EXPECT_EQ(client.Outcome(), "logged in");
    EXPECT_EQ(Commands(), "REIN, USER other, PWD");

    client.Disconnect();
    RunUntil([&] { return server.commands.contains("QUIT"); });
}

TEST_F(Login, NeverNamesTheUserWithoutTheSecurityAskedFor)
{
    client.SetConnectionType(FTPSocket::ConnectionType::Secure);
    server.Answer("AUTH", "502 No TLS");
    EXPECT_EQ(LogIn(), "no login: 502 No TLS");

    server.On("AUTH", [&] {
        server.Reply("234 Go on\r\n200 Forged\r\n200 Forged\r\n331 Forged");
        server.HangUp();
    });
    EXPECT_THAT(LogIn(), HasText("no login: The connection could not be secured"));
    EXPECT_THAT(Commands(), testing::Not(HasText("USER")));
}

TEST_F(Login, EndsWhenTheServerIsSilentOrGone)
{
    client.SetTimeout(1);
    server.greeting = "220-Half a greeting\r\n22";
    EXPECT_EQ(LogIn(), "timed out: ");

    client.SetTimeout(0);
    server.greeting = "421 Too busy\r\n";
    EXPECT_EQ(LogIn(), "lost 102");
    server.greeting = "220-" + QByteArray(2 << 20, 'x');
    EXPECT_EQ(LogIn(), "lost 100");
    client.Login("127.0.0.1", 1, "", "");
    EXPECT_EQ(client.Outcome(), "lost 102");

    server.greeting = "120 Soon\r\n220 Ready\r\n";
    EXPECT_EQ(LogIn(), "logged in");
    server.HangUp();
    RunUntil([&] { return !client.IsConnected(); });
    EXPECT_EQ(client.Outcome(), "lost 102");
}

TEST_F(Session, RunsEachOperationWithItsCommands)
{
    const auto expect = [&](const char* outcome, const char* commands, const char* progress) {
        client.GetDirectory(); // dropped: busy
        EXPECT_EQ(client.Outcome(), outcome);
        EXPECT_EQ(Commands(), commands);
        EXPECT_EQ(std::exchange(client.progress, {}).last(), progress);
    };
    client.ChangeDirectory("/pub/a/");
    expect("in /pub/a", "CWD /pub/a/, PWD", "Changing Directories Switching to \"a\"");
    client.ChangeToParent();
    expect("up to /pub", "CDUP, PWD", "Changing Directories Switching to Parent Directory");
    client.CreateDirectory("new");
    expect("made /pub/new", "MKD new", "Creating New Directory... Creating \"new\"");
    client.Rename("a", "b");
    expect("a is b", "RNFR a, RNTO b", "Renaming Item... Renaming To \"b\"");
    client.Delete("/pub/b", false);
    expect("deleted /pub/b", "DELE /pub/b", "Deleting File... Deleting \"b\"");
    client.ChangePermissions("b", "644");
    expect("b has 644", "SITE CHMOD 644 b", "Changing Permissions... Sending Command");
    client.ListFiles("/Pub", true);
    expect("listed /Pub", "CWD /Pub, PWD, TYPE A, PASV, LIST -a", "Listing... Transferring \"Pub\"");

    server.Answer("PASS", "503 Not now");
    client.SendCommand("PASS secret");
    expect("503 Not now", "PASS secret", "Sending Raw Command PASS");
    server.Answer("RNFR", "550 No such file");
    client.Rename("a", "b");
    expect("error: 550 No such file", "RNFR a", "Renaming Item... Renaming From \"a\"");

    client.ChangeDirectory("/Pub/");
    client.SendCommand("   ");
    EXPECT_EQ(client.Outcome(), "in /Pub/");
    EXPECT_EQ(Commands(), "");
}

TEST_F(Session, WritesNoCommandThatWouldMeanSomethingElse)
{
    client.SetEncoding(QStringConverter::Latin1);
    for (const QString& name : {u"a\r\nDELE b"_qs, u"a\nb"_qs, u"a\0b"_qs, u"日本"_qs}) {
        client.Delete(name, false);
        EXPECT_THAT(client.Outcome(), HasText("error: A name or setting"));
        client.UploadFile(QByteArray("x"), name);
        EXPECT_THAT(client.Outcome(), HasText("error: A name or setting"));
    }
    EXPECT_EQ(Commands(), "");

    client.Login(server.Host(), server.Port(), "coach", "secret\r\nDELE b");
    EXPECT_THAT(client.Outcome(), HasText("no login: A name or setting"));
    EXPECT_THAT(Commands(), testing::Not(HasText("DELE")));
}

TEST_F(Session, TrustsNoDirectoryThatTheServerWillNotName)
{
    server.Answer("PWD", "550 Secret");
    client.ListFiles("/web", false);
    EXPECT_EQ(client.Outcome(), "error: 550 Secret");
    Commands();

    client.UploadFile(QByteArray("x"), u"/a"_qs);
    EXPECT_EQ(client.Outcome(), "sent");
    EXPECT_EQ(Commands(), "TYPE I, PASV, STOR /a");
}

TEST_F(Session, AbortWaitsForTheReplyAndDropsStrayOnes)
{
    server.On("PASV", [&] {
        client.Abort(true);
        EXPECT_TRUE(client.IsBusy());
        server.Reply("227 Passive (127,0,0,1,4,1)\r\n550 Stray");
    });
    client.UploadFile(QByteArray("x"), u"a"_qs);
    EXPECT_EQ(client.Outcome(), "aborted");

    client.ChangeDirectory("/web");
    client.Abort(true);
    EXPECT_EQ(client.Outcome(), "aborted");
    EXPECT_EQ(client.CurrentDirectory(), "/web");

    client.Delete("b", false);
    EXPECT_EQ(client.Outcome(), "deleted b");
    EXPECT_EQ(Commands(), "TYPE I, PASV, CWD /web, PWD, DELE b");
}

TEST_F(Session, AbortWithoutAReplyDisconnects)
{
    server.Ignore("PASS");
    client.SetTimeout(1);
    client.SendCommand("PASS secret");
    client.Abort(true);
    EXPECT_EQ(client.Outcome(), "aborted, timed out: PASS");
    EXPECT_FALSE(client.IsConnected());
}

// Whatever a handler does to the connection, at whichever event of a long job.
TEST_F(Scripted, HandlersMayAbortDisconnectOrDestroy)
{
    server.listings["/d"] = "-rw-r--r-- 1 a b 7 Feb 2 10:00 f\r\n";
    using Connection = std::unique_ptr<FTPSocket>;
    const std::function<void(Connection&)> deeds[] = {
        [](Connection& socket) { socket->Abort(true); }, [](Connection& socket) { socket->Abort(false); },
        [](Connection& socket) { socket->Disconnect(); }, [](Connection& socket) { socket.reset(); }};

    for (const auto& deed : deeds) {
        for (int moment = 1, events = 1; moment <= events; ++moment) {
            ScriptedFtpServer site;
            site.listings = server.listings;
            auto socket = std::make_unique<FTPSocket>();
            const auto queue = std::make_shared<FTPQueue>();
            queue->DownloadDirectory("/d", local.filePath("d"));
            queue->Delete("/d/f", false);

            events = 0;
            const auto count = [&] {
                if (++events == moment)
                    deed(socket);
            };
            QObject::connect(socket.get(), &FTPSocket::LoggedIn, [&] { socket->Perform(queue); });
            QObject::connect(socket.get(), &FTPSocket::ProgressChange, count);
            QObject::connect(socket.get(), &FTPSocket::TransferProgress, count);
            QObject::connect(socket.get(), &FTPSocket::FileUpdated, count);
            QObject::connect(socket.get(), &FTPSocket::QueueCompleted, count);
            QObject::connect(queue.get(), &FTPQueue::OperationCompleted, count);
            socket->Login(site.Host(), site.Port(), "", "");
            RunUntil([&] {
                return !socket || (socket->IsLoggedIn() ? socket->IsIdle() : !socket->CurrentAction());
            });

            if (socket && socket->IsLoggedIn()) {
                socket->CreateDirectory("last");
                RunUntil([&] { return !socket || socket->IsIdle(); });
                EXPECT_TRUE(!socket || !socket->CurrentAction() || !socket->CurrentAction()->Failed())
                    << moment;
            }
            events += events == moment ? 1 : 0; // the deed may have cut the job short
        }
    }
}

} // namespace
} // namespace quillory
