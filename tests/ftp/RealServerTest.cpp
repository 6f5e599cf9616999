// The client against vsftpd and pyftpdlib.
#include "ftp/Client.h"
#include "ftp/DirectoryQueues.h"
#include "ftp/FtpServer.h"
#include "platform/Files.h"

#include <QFile>
#include <QRandomGenerator>

namespace quillory {
namespace {

QByteArray Noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(1);
    std::ranges::generate(bytes, [&] { return static_cast<char>(random.generate()); });
    return bytes;
}

class RealServer : public testing::TestWithParam<FtpServer::Kind> {
protected:
    QString LogIn()
    {
        client.Login(server.Host(), server.Port(), server.User(), server.Password());
        return client.Outcome();
    }

    void RoundTrip()
    {
        const Tree tree = {{"large.bin", Noise(3'000'001)},
                           {"empty.bin", ""},
                           {"empty.txt", ""},
                           {"index.html", "<p>\nHi\n</p>\n"},
                           {"php", "a\r\nb\n"},
                           {"José 日本/", ""},
                           {"José 日本/two  blanks.dat", Noise(102400)},
                           {"José 日本/a -> b", "arrow"},
                           {"José 日本/say \"hi\"/", ""},
                           {"José 日本/say \"hi\"/x", "x"},
                           {"void/", ""}};
        const QTemporaryDir copy;
        WriteTree(local.path(), tree);

        client.UploadFolder(local.path(), server.Remote(), "new site");
        ASSERT_EQ(client.Outcome(), "sent folder");
        EXPECT_TRUE(ReadTree(server.Local("new site")) == tree);
        client.Rename("new site", "Sïte");
        ASSERT_EQ(client.Outcome(), "new site is Sïte");
        client.DownloadDirectory(server.Remote("Sïte"), copy.path());
        ASSERT_EQ(client.Outcome(), "fetched folder");
        EXPECT_TRUE(ReadTree(copy.path()) == tree);
        client.Delete("Sïte", true);
        ASSERT_EQ(client.Outcome(), "deleted Sïte");
        EXPECT_THAT(ReadTree(server.Local()).keys(), IsEmpty());
        EXPECT_EQ(client.CurrentDirectory(), server.Remote());
    }

    FtpServer server{GetParam()};
    Client client;
    QTemporaryDir local;
};

TEST_P(RealServer, AdmitsTheUserAndGuestsButNoWrongPassword)
{
    client.Login(server.Host(), server.Port(), server.User(), "wrong");
    EXPECT_THAT(client.Outcome(), HasText("no login: 530"));
    EXPECT_FALSE(client.IsConnected());

    const FtpServer open(GetParam(), FtpServer::Guests::Admitted);
    WriteTree(open.Local(), {{"a b.txt", "12345"}, {"sub/", ""}});
    QFile::link("sub", open.Local("to"));
    client.Login(open.Host(), open.Port(), "", "ignored");
    ASSERT_EQ(client.Outcome(), "logged in");
    client.ListFiles(true);
    ASSERT_EQ(client.Outcome(), "listed " + open.Remote());

    const FTPListing listing = client.listing.VisibleFiles();
    ASSERT_EQ(listing.Count(), 3);
    EXPECT_EQ(listing.Item(0).Path(), open.Remote("a b.txt"));
    EXPECT_EQ(listing.Item(0).Size(), 5);
    EXPECT_TRUE(listing.Item(1).IsDirectory());
    EXPECT_EQ(listing.Item(2).LinksTo(), open.Remote("sub"));
}

TEST_P(RealServer, CarriesATreeThereAndBack)
{
    ASSERT_EQ(LogIn(), "logged in");
    RoundTrip();
    client.SetUsePassive(false);
    RoundTrip();
}

TEST_P(RealServer, IsSecureOnlyWithATrustedCertificateOfTheRightName)
{
    client.SetConnectionType(FTPSocket::ConnectionType::Secure);
    EXPECT_THAT(LogIn(), testing::AllOf(HasText("no login: "), HasText("self-signed")));

    server.TrustCertificate();
    client.Login("127.0.0.1", server.Port(), server.User(), server.Password());
    EXPECT_THAT(client.Outcome(), testing::AllOf(HasText("no login: "), HasText("host name")));

    ASSERT_EQ(LogIn(), "logged in");
    RoundTrip();

    client.SetConnectionType(FTPSocket::ConnectionType::Plain);
    EXPECT_EQ(LogIn(), "logged in");
}

TEST_P(RealServer, ResumesBinaryFiles)
{
    const QByteArray whole = Noise(300'000);
    WriteTree(server.Local(), {{"down", whole}, {"up", whole.left(1000)}});
    WriteTree(local.path(), {{"down", whole.left(5000)}, {"up", whole}});
    ASSERT_EQ(LogIn(), "logged in");

    client.ResumeDownload("down", local.filePath("down"));
    EXPECT_EQ(client.Outcome(), "fetched");
    EXPECT_TRUE(ReadFile(local.filePath("down")) == whole);
    EXPECT_EQ(client.done, whole.size());
    EXPECT_EQ(client.total, whole.size());

    for (const char* name : {"up", "new"}) {
        client.ResumeUpload(local.filePath("up"), name);
        EXPECT_EQ(client.Outcome(), "sent");
        EXPECT_TRUE(ReadFile(server.Local(name)) == whole);
    }

    const Tree begun = {{"file", whole.left(10)}, {"data", whole.left(20)}};
    WriteTree(server.Local(), begun);
    client.ResumeUpload(local.filePath("up"), server.Remote(), "file");
    EXPECT_EQ(client.Outcome(), "sent");
    client.ResumeUpload(whole, server.Remote(), "data");
    EXPECT_EQ(client.Outcome(), "sent");
    EXPECT_TRUE(ReadFile(server.Local("file")) == whole && ReadFile(server.Local("data")) == whole);
}

TEST_P(RealServer, IsUsableAfterAnAbortAtAnyMoment)
{
    const QByteArray large(24 << 20, 'x');
    WriteTree(server.Local(), {{"large", large}});
    WriteTree(local.path(), {{"old", "precious"}});
    ASSERT_EQ(LogIn(), "logged in");

    for (const bool passive : {true, false}) {
        for (const bool upload : {true, false}) {
            for (int turns = 0; turns < 16; ++turns) {
                SCOPED_TRACE(testing::Message()
                             << "passive " << passive << ", upload " << upload << ", turn " << turns);
                client.SetUsePassive(passive);
                if (upload)
                    client.UploadFile(large, u"up"_qs);
                else
                    client.DownloadFile("large", local.filePath("old"));
                RunUntil([&, turn = 0]() mutable { return turn++ == turns; });
                client.Abort(true);
                ASSERT_EQ(client.Outcome(), "aborted");

                client.ListFiles(false);
                ASSERT_EQ(client.Outcome(), "listed " + server.Remote());
                ASSERT_EQ(client.listing.Item(0).Name(), "large");
            }
        }
    }
    EXPECT_TRUE(ReadTree(local.path()) == Tree({{"old", "precious"}}));
}

TEST_P(RealServer, ReplacesAFolderThatHoldsHiddenFilesOnlyWhenAskedTo)
{
    WriteTree(server.Local(), {{"web/sub/.htaccess", "keep"}, {"web/z.html", "old"}, {"Web/other", "keep"}});
    WriteTree(local.path(), {{"a.html", "new"}});
    ASSERT_EQ(LogIn(), "logged in");
    client.UploadFolder(local.path(), "web");
    EXPECT_THAT(client.Outcome(), HasText("error: 550"));
    client.Delete("web", true);
    EXPECT_THAT(client.Outcome(), HasText("error: 550"));

    const auto tolerate = DirectoryQueue::FolderRefusal::Tolerate;
    const auto queue = std::make_shared<FTPQueue>();
    queue->Perform(std::make_shared<DeleteDirectory>("web", tolerate));
    queue->Perform(std::make_shared<UploadDirectory>("web", local.path(), TransferMode::Automatic, tolerate));
    client.Perform(queue);
    EXPECT_EQ(client.Outcome(), "queue done");
    EXPECT_FALSE(queue->HasErrors());
    EXPECT_THAT(ReadTree(server.Local()).keys(),
                ElementsAre("Web/", "Web/other", "web/", "web/a.html", "web/sub/", "web/sub/.htaccess"));
}

TEST_P(RealServer, DyingInMidTransferIsALostConnection)
{
    ASSERT_EQ(LogIn(), "logged in");
    client.UploadFile(QByteArray(32 << 20, 'x'), u"large"_qs);
    RunUntil([&] { return client.done > 0; });
    server.Kill();
    EXPECT_EQ(client.Outcome(), "lost 102");
}

INSTANTIATE_TEST_SUITE_P(Both, RealServer,
                         testing::Values(FtpServer::Kind::Vsftpd, FtpServer::Kind::Pyftpdlib),
                         [](const auto& kind) {
                             return kind.param == FtpServer::Kind::Vsftpd ? "vsftpd" : "pyftpdlib";
                         });

} // namespace
} // namespace quillory
