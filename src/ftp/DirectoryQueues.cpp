#include "ftp/DirectoryQueues.h"

#include "ftp/CommandActions.h"
#include "ftp/FTPModule.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace quillory {
namespace {

// Carries a failure that is known beforehand to the place in the queue where it belongs.
class RefusedAction : public FTPAction {
public:
    explicit RefusedAction(QString reason) : FTPAction("REFUSED", {}), m_reason(std::move(reason)) {}

private:
    NextStep SendCommand(FTPStatus&) override { throw Error(m_reason); }
    NextStep GotResponse(FTPStatus&, const FTPResponse&) override { return std::nullopt; }

    QString m_reason;
};

// An action that succeeds whatever the server answers.
template <typename Action>
class Attempt : public Action {
public:
    using Action::Action;
    void ReportSuccess(FTPOperations&, const FTPStatus&) const override {}

private:
    NextStep GotResponse(FTPStatus&, const FTPResponse&) override { return std::nullopt; }
};

} // namespace

DirectoryQueue::DirectoryQueue(const QString& name, const QString& remotePath, const QString& localFolder,
                               TransferMode mode)
    : FTPQueue(name),
      m_info{.remotePath = remotePath,
             .localPath = localFolder,
             .mode = mode,
             .isText = mode == TransferMode::Text,
             .upload = name == u"UPLOAD"}
{
    connect(this, &FTPOperations::GotDirectory, this,
            [this](const QString& directory) { m_initial = directory; });
    connect(this, &FTPOperations::ProtocolError, this, &DirectoryQueue::Stop);
    GetDirectory();
}

void DirectoryQueue::ReportSuccess(FTPOperations& events, const FTPStatus&) const
{
    emit events.DirectoryComplete(m_info);
}

void DirectoryQueue::List()
{
    connect(this, &FTPOperations::ListReceived, this, [this](const FTPListing& listing) {
        if (!Failed()) {
            ProcessList(listing.VisibleFiles());
            ChangeBack();
        }
    });
    ListFiles(RemotePath(), false);
}

void DirectoryQueue::Refuse(const QString& reason)
{
    Clear();
    Perform(std::make_shared<RefusedAction>(reason));
}

void DirectoryQueue::ChangeBack()
{
    if (FTPModule::ChangeDirectories(m_initial, CurrentDirectory()))
        ChangeDirectory(m_initial);
}

void DirectoryQueue::Stop(const FTPResponse& reply)
{
    if (Failed())
        return;
    Fail(reply);
    Clear();
    ChangeBack();
}

DeleteDirectory::DeleteDirectory(const QString& path, FolderRefusal refusal)
    : DirectoryQueue("DELETE", path, {}, {}), m_refusal(refusal)
{
    // To list "" or ".." would be to empty a folder that was never named.
    if (IsPlainName(FTPModule::NameFromPath(path)))
        List();
    else
        Refuse(FileError(path, "It is not a valid folder name.").Message());
}

void DeleteDirectory::ProcessList(const FTPListing& visible)
{
    for (const FTPListItem& item : visible) {
        if (item.IsDirectory())
            Perform(std::make_shared<DeleteDirectory>(item.Path(), m_refusal));
        else if (item.IsFile() || item.IsLink())
            Delete(item.Path(), false);
    }
    if (m_refusal == FolderRefusal::Tolerate)
        Perform(std::make_shared<Attempt<DeleteAction>>(visible.Path(), true));
    else
        Perform(std::make_shared<DeleteAction>(visible.Path(), true));
}

void DeleteDirectory::ReportSuccess(FTPOperations& events, const FTPStatus&) const
{
    emit events.DeleteSuccess(RemotePath(), true);
}

DownloadDirectory::DownloadDirectory(const QString& remotePath, const QString& localFolder, TransferMode mode)
    : DirectoryQueue("DOWNLOAD", remotePath, localFolder, mode)
{
    if (QFileInfo(localFolder).isDir() || QDir().mkdir(localFolder))
        List();
    else
        Refuse(FileError(localFolder, "The folder cannot be created.").Message());
}

void DownloadDirectory::ProcessList(const FTPListing& visible)
{
    for (const FTPListItem& item : visible) {
        const QString local = ChildPath(LocalFolder(), item.Name()); // a visible entry's name is always plain
        if (item.IsFile())
            DownloadFile(item.Path(), local, Mode());
        else if (item.IsDirectory())
            FTPOperations::DownloadDirectory(item.Path(), local, Mode());
    }
}

UploadDirectory::UploadDirectory(const QString& remotePath, const QString& localFolder, TransferMode mode,
                                 FolderRefusal refusal)
    : DirectoryQueue("UPLOAD", remotePath, localFolder, mode), m_refusal(refusal)
{
    connect(this, &FTPOperations::DirectoryCreated, this, &UploadDirectory::Enter);
    connect(this, &FTPOperations::ChangedDirectory, this, &UploadDirectory::ProcessFolder);

    if (const QFileInfo folder(localFolder); !folder.isDir() || !folder.isReadable()) {
        Refuse(FileError(localFolder, "The folder cannot be read.").Message());
    } else if (refusal == FolderRefusal::Tolerate) {
        Perform(std::make_shared<Attempt<MakeAction>>(remotePath));
        connect(this, &FTPOperations::GotDirectory, this, [this](const QString& directory) {
            Enter(FTPModule::RelativeToAbsolute(directory, RemotePath()));
        });
    } else {
        CreateDirectory(remotePath);
    }
}

void UploadDirectory::Enter(const QString& path)
{
    if (Failed())
        return;
    SetRemotePath(path);
    ChangeDirectory(path);
}

void UploadDirectory::ProcessFolder()
{
    if (Failed() || std::exchange(m_finished, true))
        return;

    m_enclosing << CanonicalPath(LocalFolder());
    const QDir::Filters wanted = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable;
    for (const QFileInfo& item : QDir(LocalFolder()).entryInfoList(wanted, QDir::Name)) {
        const QString path = FTPModule::RelativeToAbsolute(RemotePath(), item.fileName());
        if (!item.isDir()) {
            UploadFile(item.filePath(), path, Mode());
        } else if (!m_enclosing.contains(CanonicalPath(item.filePath()))) {
            const auto subfolder =
                std::make_shared<UploadDirectory>(path, item.filePath(), Mode(), m_refusal);
            subfolder->m_enclosing = m_enclosing;
            Perform(subfolder);
        }
    }
    ChangeBack();
}

} // namespace quillory
