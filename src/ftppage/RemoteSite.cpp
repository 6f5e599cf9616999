#include "ftppage/RemoteSite.h"

#include "ftp/DirectoryQueues.h"
#include "ftp/FTPModule.h"
#include "platform/Files.h"

#include <QDir>
#include <QScopedValueRollback>

#include <algorithm>

namespace quillory {

using FTPModule::RelativeToAbsolute;

namespace {

constexpr auto kReportsFolder = "quillory";
constexpr auto kProtocolError = "Protocol Error";

void CheckName(const QString& name)
{
    if (!IsPlainName(name) ||
        std::ranges::any_of(name, [](QChar c) { return c.category() == QChar::Other_Control; }))
        throw Error("A name cannot be empty, \".\" or \"..\", or hold \"/\" or a control character.");
}

} // namespace

RemoteSite::RemoteSite(QObject* parent) : QObject(parent)
{
    const auto refreshAfterUpload = [this](const TransferInfo& transfer) {
        if (transfer.upload)
            Refresh();
    };
    const auto fail = [this](const QString& title, const QString& message) {
        DropPagesWhenIdle();
        if (const std::optional<QString> earlier = std::exchange(m_queueFailure, std::nullopt))
            emit Failed(kProtocolError, *earlier);
        emit Failed(title, message);
    };
    const FTPSocket* socket = &m_socket;

    connect(socket, &FTPSocket::LoggedIn, this, [this] { List(m_startPath, true); });
    connect(socket, &FTPSocket::ListReceived, this, [this](const FTPListing& listing) {
        m_listing = listing.VisibleFiles();
        emit Listed(*m_listing);
    });
    connect(socket, &FTPSocket::FileComplete, this, refreshAfterUpload);
    connect(socket, &FTPSocket::DirectoryComplete, this, refreshAfterUpload);
    connect(socket, &FTPSocket::DirectoryCreated, this, &RemoteSite::Refresh);
    connect(socket, &FTPSocket::RenameSuccess, this, &RemoteSite::Refresh);
    connect(socket, &FTPSocket::QueueCompleted, this, &RemoteSite::QueueCompleted);
    connect(socket, &FTPSocket::OperationCompleted, this, &RemoteSite::OperationCompleted);
    connect(socket, &FTPSocket::AbortSuccess, this, &RemoteSite::OperationCompleted);

    connect(socket, &FTPSocket::LoginFailed, this,
            [=](const FTPResponse& reply) { fail("Login Failure", reply.Text()); });
    connect(socket, &FTPSocket::ProtocolError, this,
            [=](const FTPResponse& reply) { fail(kProtocolError, reply.Text()); });
    connect(socket, &FTPSocket::TimedOut, this, [=] {
        fail("Connection closed", u"The server exceeded the %1 second timeout."_qs.arg(socket->Timeout()));
    });
    connect(socket, &FTPSocket::TCPError, this,
            [=](int code) { fail("Connection Lost", u"A TCP Error %1 was encountered."_qs.arg(code)); });
}

RemoteSite::~RemoteSite()
{
    m_socket.Disconnect();
}

void RemoteSite::Start(const Login& login)
{
    Disconnect();
    m_startPath = login.path;
    m_socket.SetConnectionType(login.secure ? FTPSocket::ConnectionType::Secure
                                            : FTPSocket::ConnectionType::Plain);
    m_socket.SetEncoding(QStringConverter::Utf8);
    m_socket.Login(login.server, login.port, login.user, login.password);
}

void RemoteSite::Disconnect()
{
    m_socket.Disconnect();
    m_listing.reset();
    m_queueFailure.reset();
    DropPagesWhenIdle();
    emit BecameIdle();
}

void RemoteSite::AbortTransfer()
{
    if (m_socket.IsLoggedIn())
        m_socket.Abort(true);
    else
        Disconnect();
}

void RemoteSite::QueueCompleted(const FTPQueue& queue)
{
    if (queue.HasErrors())
        m_queueFailure = queue.Errors().first().Text();
    Refresh();
}

void RemoteSite::OperationCompleted()
{
    if (m_socket.IsBusy())
        return;
    DropPagesWhenIdle();
    emit BecameIdle();
    if (const std::optional<QString> failure = std::exchange(m_queueFailure, std::nullopt))
        emit Failed(kProtocolError, *failure);
}

void RemoteSite::List(const QString& path, bool allFiles)
{
    m_socket.ListFiles(path, allFiles);
}

void RemoteSite::Refresh()
{
    List(myPath());
}

void RemoteSite::UploadItem(const QString& localPath)
{
    if (!CanWorkInFolder())
        return;
    // Read as the kernel reads its path, not tidied as text. One that ends in a ".." after a link names the
    // folder that it leads to.
    const QFileInfo item(UntidiedAbsolutePath(localPath));
    const QString name =
        IsPlainName(item.fileName()) ? item.fileName() : QFileInfo(CanonicalPath(localPath)).fileName();
    if (item.isDir())
        m_socket.UploadFolder(item.filePath(), myPath(), name);
    else
        m_socket.UploadFile(item.filePath(), myPath(), name);
}

void RemoteSite::DownloadFile(const FTPListItem& file, const QString& localFolder)
{
    m_socket.DownloadFile(file.Path(), ChildPath(localFolder, file.Name()));
}

void RemoteSite::DownloadFiles(const QList<FTPListItem>& items, const QString& localFolder)
{
    if (!IsReady()) // queueing a folder creates it here at once
        return;
    const auto queue = std::make_shared<FTPQueue>();
    for (const FTPListItem& item : items) {
        if (item.IsFile())
            queue->DownloadFile(item.Path(), ChildPath(localFolder, item.Name()));
        else
            queue->DownloadDirectory(item.Path(), ChildPath(localFolder, item.Name()));
    }
    m_socket.Perform(queue);
}

void RemoteSite::Delete(const QList<FTPListItem>& items)
{
    const auto queue = std::make_shared<FTPQueue>();
    for (const FTPListItem& item : items)
        queue->Delete(item.Path(), item.IsDirectory());
    m_socket.Perform(queue);
}

void RemoteSite::Rename(const FTPListItem& item, const QString& name)
{
    CheckName(name);
    if (CanWorkInFolder())
        m_socket.Rename(item.Path(), RelativeToAbsolute(myPath(), name));
}

void RemoteSite::CreateFolder(const QString& name)
{
    CheckName(name);
    if (CanWorkInFolder())
        m_socket.CreateDirectory(RelativeToAbsolute(myPath(), name));
}

// Gives the folder that holds the pages, unless there is a reason to leave the site as it is.
std::optional<QString> RemoteSite::WriteSite(const SiteWriter& writeSite)
{
    if (!CanWorkInFolder())
        return std::nullopt;

    m_scratch.emplace();
    const QString folder = m_scratch->filePath(kReportsFolder);
    bool complete = false;
    try {
        if (!m_scratch->isValid() || !QDir().mkdir(folder))
            throw FileError(QDir::tempPath(), "A folder for the web pages cannot be made there.");
        // The connection may be lost while the pages are written, and they are still written to the end.
        const QScopedValueRollback writing(m_writingSite, true);
        complete = writeSite(folder);
    } catch (...) {
        m_scratch.reset();
        throw;
    }
    if (complete && CanWorkInFolder())
        return folder;
    m_scratch.reset();
    return std::nullopt;
}

// The pages of a large book take a lot of room, and nothing reads them once their upload has ended.
void RemoteSite::DropPagesWhenIdle()
{
    if (!m_writingSite && !m_socket.IsBusy())
        m_scratch.reset();
}

const FTPListItem* RemoteSite::FindListed(const QString& name) const
{
    const auto found = std::find_if(m_listing->begin(), m_listing->end(),
                                    [&](const FTPListItem& item) { return item.Name() == name; });
    return found == m_listing->end() ? nullptr : &*found;
}

void RemoteSite::UploadReportsFolder(const SiteWriter& writeSite)
{
    const std::optional<QString> folder = WriteSite(writeSite);
    if (!folder)
        return;

    // A hidden file such as .htaccess is left alone, and so keeps the old folder from being removed.
    constexpr auto kTolerate = DirectoryQueue::FolderRefusal::Tolerate;
    const auto queue = std::make_shared<FTPQueue>();
    if (const FTPListItem* old = FindListed(kReportsFolder); old && old->IsDirectory())
        queue->Perform(std::make_shared<DeleteDirectory>(old->Path(), kTolerate));
    else if (old)
        queue->Delete(old->Path(), false);
    queue->Perform(std::make_shared<UploadDirectory>(RelativeToAbsolute(myPath(), kReportsFolder), *folder,
                                                     TransferMode::Automatic, kTolerate));
    m_socket.Perform(queue);
    DropPagesWhenIdle(); // when there was nothing to send
}

void RemoteSite::UploadReports(const SiteWriter& writeSite)
{
    const std::optional<QString> folder = WriteSite(writeSite);
    if (!folder)
        return;

    const auto queue = std::make_shared<FTPQueue>();
    for (const QFileInfo& page : QDir(*folder).entryInfoList(QDir::Files, QDir::Name | QDir::Reversed)) {
        if (const FTPListItem* old = FindListed(page.fileName()))
            queue->Delete(old->Path(), old->IsDirectory());
        queue->UploadFile(page.filePath(), myPath(), page.fileName());
    }
    m_socket.Perform(queue);
    DropPagesWhenIdle();
}

} // namespace quillory
