#include "ftp/Client.h"

#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QTimer>

#include <utility>

namespace quillory {

void RunUntil(const std::function<bool()>& condition)
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(120'000);
    while (!condition()) {
        if (!patience.isActive())
            throw Error("What the test waits for has not happened.");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void RecordEvents(FTPOperations& source, QStringList& log)
{
    using Events = FTPOperations;
    const auto on = [&](auto signal, auto handler) { QObject::connect(&source, signal, handler); };
    on(&Events::ListReceived, [&](const FTPListing& listing) { log << "listed " + listing.Path(); });
    on(&Events::ChangedDirectory,
       [&](const QString& path, bool up) { log << (up ? "up to " : "in ") + path; });
    on(&Events::GotDirectory, [&](const QString& path) { log << "at " + path; });
    on(&Events::DirectoryCreated, [&](const QString& path) { log << "made " + path; });
    on(&Events::RenameSuccess, [&](const QString& from, const QString& to) { log << from + " is " + to; });
    on(&Events::DeleteSuccess, [&](const QString& path) { log << "deleted " + path; });
    on(&Events::PermissionsChanged,
       [&](const QString& path, const QString& mode) { log << path + " has " + mode; });
    on(&Events::CustomSuccess, [&](const FTPCommand&, const FTPResponse& reply) { log << reply.Text(); });
    on(&Events::FileComplete, [&](const TransferInfo& file) { log << (file.upload ? "sent" : "fetched"); });
    on(&Events::DirectoryComplete,
       [&](const TransferInfo& folder) { log << (folder.upload ? "sent folder" : "fetched folder"); });
    on(&Events::QueueCompleted, [&] { log << "queue done"; });
    on(&Events::ProtocolError, [&](const FTPResponse& reply) { log << "error: " + reply.Text(); });
}

void WriteTree(const QString& folder, const Tree& tree)
{
    for (const auto& [name, bytes] : tree.asKeyValueRange()) {
        QFile file(folder + '/' + name);
        QDir().mkpath(file.fileName().section(u'/', 0, -2));
        if (!name.endsWith(u'/') && (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()))
            throw FileError(file.fileName(), file.errorString());
    }
}

Tree ReadTree(const QString& folder)
{
    Tree tree;
    QDirIterator items(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (items.hasNext()) {
        const QFileInfo item = items.nextFileInfo();
        const QString name = QDir(folder).relativeFilePath(item.filePath());
        if (item.isDir())
            tree[name + '/'] = {};
        else
            tree[name] = ReadFile(item.filePath());
    }
    return tree;
}

Client::Client()
{
    SetEncoding(QStringConverter::Utf8);
    RecordEvents(*this, events);
    connect(this, &Client::LoggedIn, [this] { events << "logged in"; });
    connect(this, &Client::LoginFailed,
            [this](const FTPResponse& reply) { events << "no login: " + reply.Text(); });
    connect(this, &Client::AbortSuccess, [this] { events << "aborted"; });
    connect(this, &Client::TCPError, [this](int code) { events << "lost " + QString::number(code); });
    connect(this, &Client::TimedOut,
            [this](const FTPCommand& last) { events << "timed out: " + last.Text(); });
    connect(this, &Client::ProgressChange,
            [this](const QString& task, const QString& step) { progress << task + ' ' + step; });
    connect(this, &Client::ListReceived, [this](const FTPListing& received) { listing = received; });
    connect(this, &Client::FileComplete, [this](const TransferInfo& complete) { file = complete; });
    connect(this, &Client::TransferProgress, [this](qint64 newDone, qint64 newTotal) {
        done = newDone;
        total = newTotal;
    });
}

QString Client::Outcome()
{
    RunUntil([this] { return IsLoggedIn() ? IsIdle() : !CurrentAction(); });
    return std::exchange(events, {}).join(", ");
}

QString Scripted::LogIn()
{
    client.Login(server.Host(), server.Port(), "coach", "secret");
    return client.Outcome();
}

QString Scripted::Commands()
{
    return std::exchange(server.commands, {}).join(", ");
}

void LoggedIn::SetUp()
{
    ASSERT_EQ(LogIn(), "logged in");
    server.commands.clear();
    client.progress.clear();
}

} // namespace quillory
