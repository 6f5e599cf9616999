// Data connections against a scripted server: orderings, failures and hostile replies.
#include "ftp/Client.h"
#include "platform/Files.h"

#include <QFile>
#include <QTimer>

namespace quillory {
namespace {

using Transfer = LoggedIn;

TEST_F(Transfer, EndsWhenBothTheDataAndTheReplyHaveCome)
{
    QTcpSocket* data = nullptr;
    server.On("RETR", [&] {
        data = server.AcceptData();
        data->write("one ");
        server.Reply("150 Open\r\n226 Done");
    });
    client.DownloadFile("/pub/a", local.filePath("a"));
    RunUntil([&] { return client.done == 4; });
    EXPECT_TRUE(client.IsBusy());
    data->write("two");
    data->disconnectFromHost();
    EXPECT_EQ(client.Outcome(), "fetched");
    EXPECT_EQ(ReadFile(local.filePath("a")), "one two");
    EXPECT_EQ(Commands(), "CWD /pub, PWD, TYPE I, SIZE a, PASV, RETR a, CWD /, PWD");

    server.On("RETR", [&] { server.SendData("three"); });
    client.DownloadFile("b", local.filePath("b"));
    RunUntil([&] { return QFile::exists(local.filePath("b")); }); // written when the data ends
    EXPECT_TRUE(client.IsBusy());
    server.Reply("226 Done");
    EXPECT_EQ(client.Outcome(), "fetched");
    EXPECT_EQ(Commands(), "SIZE b, PASV, RETR b");
}

TEST_F(Transfer, ConvertsLineEndsWhereverTheChunksAreCut)
{
    server.content = "a\r\nb\rc\n\r\r\n\r";
    for (const int size : {1, 2, 3, 100}) {
        client.SetBufferSize(size);
        client.UploadFile(server.content, u"a"_qs, TransferMode::Text);
        EXPECT_EQ(client.Outcome(), "sent");
        EXPECT_EQ(server.uploaded, "a\r\nb\r\nc\r\n\r\n\r\n\r\n") << size;
        EXPECT_EQ(client.done, server.content.size());

        client.DownloadFile("a.txt", local.filePath("a"));
        EXPECT_EQ(client.Outcome(), "fetched");
        EXPECT_EQ(ReadFile(local.filePath("a")), "a\nb\rc\n\r\n\r") << size;
    }
}

TEST_F(Transfer, FailedDownloadKeepsTheOldFileOrWhatCameOfANewOne)
{
    WriteTree(local.path(), {{"old", "precious"}});
    server.Answer("SIZE", "213 100");
    for (const char* name : {"old", "new"}) {
        client.DownloadFile("a", local.filePath(name));
        EXPECT_THAT(client.Outcome(), HasText("error: The data connection ended before"));
    }
    server.Restore("SIZE");
    client.DownloadFile("a", local.filePath("no/folder"));
    EXPECT_THAT(client.Outcome(), HasText("error: Problem with the file"));
    client.ResumeDownload("a", u"/dev/full"_qs);
    EXPECT_THAT(client.Outcome(), HasText("error: Problem with the file '/dev/full'"));

    server.Answer("RETR", "550 No such file");
    for (const char* name : {"old", "none"}) {
        client.DownloadFile("/pub/a", local.filePath(name));
        EXPECT_EQ(client.Outcome(), "error: 550 No such file");
        EXPECT_EQ(client.CurrentDirectory(), "/");
    }
    EXPECT_EQ(ReadTree(local.path()), Tree({{"old", "precious"}, {"new", "content"}}));
}

TEST_F(Transfer, UploadFailsUnlessAllHasGoneOut)
{
    for (const QString& source : {local.filePath("missing"), local.path()}) {
        client.UploadFile(source, "a");
        EXPECT_THAT(client.Outcome(), HasText("error: Problem with the file"));
    }
    EXPECT_EQ(Commands(), "");

    server.On("STOR", [&] {
        server.AcceptData()->abort();
        server.Reply("150 Go on\r\n226 Done");
    });
    client.UploadFile(QByteArray(32 << 20, 'x'), u"a"_qs);
    EXPECT_THAT(client.Outcome(), HasText("error: The data connection failed"));
}

TEST_F(Transfer, UploadNamesTheWholePathOfAFolderItMayNotEnter)
{
    server.Answer("CWD", "550 No entry");
    client.UploadFile(QByteArray("x"), "/in/", u"a"_qs);
    EXPECT_EQ(client.Outcome(), "sent");
    client.DownloadFile("/in/a", local.filePath("a"));
    EXPECT_EQ(client.Outcome(), "error: 550 No entry");
    EXPECT_EQ(Commands(), "CWD /in, TYPE I, PASV, STOR /in/a, CWD /in");
}

TEST_F(Transfer, RefusedPreparationFailsTheAction)
{
    const std::pair<const char*, QByteArray> refusals[] = {
        {"TYPE", "504 No"}, {"PASV", "502 No"}, {"PASV", "227 (1,2,3,4,999,1)"}, {"PORT", "500 No"}};
    for (const auto& [command, reply] : refusals) {
        client.SetUsePassive(command != u"PORT"_qs);
        server.Answer(command, reply);
        client.ListFiles(false);
        EXPECT_EQ(client.Outcome(), "error: " + QString(reply));
        EXPECT_THAT(Commands(), testing::Not(HasText("LIST")));
        server.Restore(command);
    }
}

TEST_F(Transfer, ResumesBeyondFourGigabytesAndLeavesNoOffsetBehind)
{
    client.ResumeDownload("a", 5'000'000'000);
    EXPECT_EQ(client.Outcome(), "fetched");
    EXPECT_EQ(Commands(), "TYPE I, REST 5000000000, SIZE a, PASV, RETR a");
    EXPECT_EQ(client.file.data, "content");
    EXPECT_EQ(client.done, 5'000'000'007);

    server.Answer("PASV", "425 Not now");
    client.ResumeDownload("a", 3);
    EXPECT_EQ(client.Outcome(), "error: 425 Not now");
    server.Restore("PASV");
    client.UploadFile(QByteArray("x"), u"b"_qs);
    EXPECT_EQ(client.Outcome(), "sent");
    EXPECT_EQ(Commands(), "REST 3, SIZE a, PASV, REST 0, PASV, STOR b");
}

TEST_F(Transfer, UploadRestartsWhenItMayNotAppend)
{
    server.Answer("SIZE", "213 4");
    server.Answer("APPE", "502 No");
    client.ResumeUpload(QByteArray("one two"), u"a"_qs);
    EXPECT_EQ(client.Outcome(), "sent");
    EXPECT_EQ(Commands(), "TYPE I, SIZE a, PASV, APPE a, SIZE a, REST 4, PASV, STOR a");
    EXPECT_EQ(server.uploaded, "two");
}

TEST_F(Transfer, TalksToNobodyButTheServer)
{
    server.passiveHost = "127,0,0,2";
    client.ResumeDownload("a", 0);
    EXPECT_EQ(client.Outcome(), "fetched");

    QTcpSocket stranger;
    QTcpSocket genuine;
    const auto call = [&](QTcpSocket& socket, const char* from, const QByteArray& bytes) {
        const QStringList port = server.commands.filter("PORT 127,0,0,1,").first().split(u',');
        socket.bind(QHostAddress(from));
        socket.connectToHost(QHostAddress::LocalHost,
                             static_cast<quint16>(port[4].toInt() * 256 + port[5].toInt()));
        EXPECT_TRUE(socket.waitForConnected());
        socket.write(bytes);
        socket.disconnectFromHost();
    };
    server.On("RETR", [&] {
        call(stranger, "127.0.0.2", "forged");
        call(genuine, "127.0.0.1", "genuine");
        server.Reply("226 Done");
    });
    client.SetUsePassive(false);
    client.ResumeDownload("a", 0);
    EXPECT_EQ(client.Outcome(), "fetched");
    EXPECT_EQ(client.file.data, "genuine");
}

TEST_F(Transfer, TimesOutWhenTheServerOnlyTalks)
{
    QTimer chatter;
    QObject::connect(&chatter, &QTimer::timeout, [&] { server.Reply("150 Any moment now"); });
    for (const char* reply : {"150 Open", "226 Done"}) {
        client.SetTimeout(0);
        ASSERT_EQ(LogIn(), "logged in");
        server.On("LIST", [&] {
            client.SetTimeout(1);
            server.Reply(reply);
            chatter.start(50);
        });
        client.ListFiles(false);
        EXPECT_EQ(client.Outcome(), "timed out: LIST");
        chatter.stop();
    }
}

} // namespace
} // namespace quillory
