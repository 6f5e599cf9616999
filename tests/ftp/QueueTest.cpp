// Queues and whole-folder operations against a scripted server.
#include "ftp/Client.h"
#include "ftp/DirectoryQueues.h"

#include <QFile>

namespace quillory {
namespace {

// Entries are a type letter and a name.
QByteArray Listing(std::initializer_list<QByteArray> entries)
{
    QByteArray text;
    for (const QByteArray& entry : entries)
        text += entry.left(1) + "rw-r--r-- 1 ann staff 7 Feb 2 10:00 " + entry.mid(1) + "\r\n";
    return text;
}

class Queue : public LoggedIn {
protected:
    Queue() { RecordEvents(*queue, reports); }

    QString MainCommands()
    {
        server.commands.removeIf([](const QString& line) {
            return QStringList{"PWD", "PASV", "TYPE", "SIZE"}.contains(line.left(4));
        });
        return Commands();
    }

    QStringList reports;
    std::shared_ptr<FTPQueue> queue = std::make_shared<FTPQueue>();
};

TEST_F(Queue, ReportsEachItemAndGoesOnAfterAFailure)
{
    client.Perform(queue);
    EXPECT_EQ(client.Outcome(), "");

    const auto nested = std::make_shared<FTPQueue>();
    nested->Delete("b", false);
    nested->Delete("c", false);
    queue->Perform(std::make_shared<FTPQueue>());
    queue->Delete("a", false);
    queue->Perform(nested);
    queue->ListFiles(false);
    queue->ChangeDirectory("/web");
    QObject::connect(queue.get(), &FTPQueue::ChangedDirectory, [&] { queue->GetDirectory(); });
    server.Answer("DELE b", "550 Locked");
    server.Answer("PASV", "502 No");

    client.Perform(queue);
    EXPECT_EQ(client.Outcome(), "queue done");
    EXPECT_EQ(reports.join(", "),
              "queue done, deleted a, error: 550 Locked, queue done, error: 502 No, in /web, at /web");
    EXPECT_EQ(MainCommands(), "DELE a, DELE b, DELE c, CWD /web");
    EXPECT_EQ(queue->Errors().size(), 2);
}

TEST_F(Queue, AHandlerMayStartTheNextOperation)
{
    QStringList completed;
    QObject::connect(&client, &Client::QueueCompleted, [&] { client.ListFiles(false); });
    QObject::connect(&client, &Client::OperationCompleted, [&](const FTPObject& operation) {
        completed << operation.Name() + (client.IsBusy() ? " busy" : " idle");
    });
    for (int i = 0; i < 5000; ++i) // so many failures in a row must not pile up on the stack
        queue->UploadFile(local.filePath("missing"), "a");
    client.Perform(queue);
    EXPECT_EQ(client.Outcome(), "queue done, listed /");
    EXPECT_THAT(completed, ElementsAre("QUEUE busy", "LIST idle"));
}

TEST_F(Queue, SurvivesAnAbortThatSparesIt)
{
    for (const char* name : {"a", "b", "c"})
        queue->Delete(name, false);
    server.On("DELE b", [&] {
        client.Abort(true);
        server.Reply("250 Done");
    });
    client.Perform(queue);
    client.Abort(false);
    EXPECT_EQ(client.Outcome(), "aborted, aborted");
    EXPECT_EQ(Commands(), "DELE a, DELE b");
    EXPECT_THAT(reports, ElementsAre("error: The operation was aborted."));
}

TEST_F(Queue, DeletesDepthFirstAndStopsAtTheFirstFailure)
{
    server.listings = {{"/w", Listing({"d.", "d..", "dsub", "lwww -> /etc", "-../x", "-z"})},
                       {"/w/sub", Listing({"-a", "-b", "-c"})}};
    client.Delete("w", true);
    EXPECT_EQ(client.Outcome(), "deleted w");
    EXPECT_EQ(MainCommands(), "CWD w, LIST, CWD /w/sub, LIST, DELE /w/sub/a, DELE /w/sub/b, DELE /w/sub/c, "
                              "RMD /w/sub, CWD /w, DELE /w/www, DELE /w/z, RMD /w, CWD /");

    server.Answer("DELE /w/sub/a", "550 Locked");
    client.Delete("/w", true);
    EXPECT_EQ(client.Outcome(), "error: 550 Locked");
    EXPECT_EQ(MainCommands(), "CWD /w, LIST, CWD /w/sub, LIST, DELE /w/sub/a, DELE /w/sub/b, CWD /");
}

TEST_F(Queue, DeletesNothingInAFolderItIsNotSureOf)
{
    server.listings = {{"/", Listing({"-a"})}, {"/w", Listing({"-a"})}};
    for (const char* path : {"", "/", ".", "/w/.."}) {
        client.Delete(path, true);
        EXPECT_THAT(client.Outcome(), HasText("not a valid folder name"));
    }
    server.On("PWD", [&] {
        server.Reply("550 Secret");
        server.Restore("PWD");
    });
    client.Delete("/w", true);
    EXPECT_EQ(client.Outcome(), "error: 550 Secret");
    EXPECT_EQ(MainCommands(), "CWD /w, LIST");
}

TEST_F(Queue, DownloadsNothingOutsideTheChosenFolder)
{
    server.listings["/w"] =
        Listing({"-a/../../evil", "-../evil", "d..", "d../up", "-" + local.filePath("evil").toUtf8(),
                 QByteArray("-n\0ul", 5), "llink -> /etc", "-good", "dsub"});
    client.DownloadDirectory("/w", local.filePath("w"));
    EXPECT_EQ(client.Outcome(), "fetched folder");
    EXPECT_EQ(ReadTree(local.path()), Tree({{"w/", ""}, {"w/good", "content"}, {"w/sub/", ""}}));

    WriteTree(local.path(), {{"blocked/sub", "a file"}});
    client.DownloadDirectory("/w", local.filePath("blocked"));
    EXPECT_THAT(client.Outcome(), HasText("The folder cannot be created."));
    EXPECT_EQ(client.CurrentDirectory(), "/");
}

TEST_F(Queue, UploadsWhatIsVisibleOnce)
{
    client.UploadFolder(local.filePath("missing"), "w");
    EXPECT_THAT(client.Outcome(), HasText("The folder cannot be read."));

    WriteTree(local.path(), {{".hidden", "x"}, {"a", "x"}, {"sub/b", "x"}});
    QFile::link(local.path(), local.filePath("sub/circle"));
    client.UploadFolder(local.path(), "/", "w");
    EXPECT_EQ(client.Outcome(), "sent folder");
    EXPECT_EQ(MainCommands(), "MKD /w, CWD /w, STOR a, MKD /w/sub, CWD /w/sub, STOR b, CWD /w, CWD /");
}

} // namespace
} // namespace quillory
