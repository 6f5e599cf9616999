// Deleting, downloading and uploading whole folders: queues that fill themselves level by level as they run.
#pragma once

#include "ftp/FTPQueue.h"

#include <QString>
#include <QStringList>

namespace quillory {

// Passes over names that begin with ".", stops at the first failure anywhere in the tree, and in any case
// changes back to the directory it started in.
class DirectoryQueue : public FTPQueue {
public:
    // What to do when the server will not remove or make a folder. Tolerate is for replacing a folder that
    // hidden files keep alive: it is emptied of all else, and then filled again.
    enum class FolderRefusal { Fail, Tolerate };

    const QString& RemotePath() const { return m_info.remotePath; }
    const QString& LocalFolder() const { return m_info.localPath; }
    TransferMode Mode() const { return m_info.mode; }

    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;

protected:
    DirectoryQueue(const QString& name, const QString& remotePath, const QString& localFolder,
                   TransferMode mode);

    // Queues the remote folder's listing, for ProcessList.
    void List();
    virtual void ProcessList(const FTPListing& /*visible*/) {}

    // Makes the whole fail as soon as it is run.
    void Refuse(const QString& reason);

    void ChangeBack();
    void SetRemotePath(const QString& path) { m_info.remotePath = path; }

private:
    void Stop(const FTPResponse& reply);

    TransferInfo m_info;
    QString m_initial;
};

// Links are removed, not followed.
class DeleteDirectory : public DirectoryQueue {
public:
    explicit DeleteDirectory(const QString& path, FolderRefusal refusal = FolderRefusal::Fail);

    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;

private:
    void ProcessList(const FTPListing& visible) override;

    FolderRefusal m_refusal;
};

// Creates the local folder at once. Links are passed over.
class DownloadDirectory : public DirectoryQueue {
public:
    DownloadDirectory(const QString& remotePath, const QString& localFolder, TransferMode mode = {});

private:
    void ProcessList(const FTPListing& visible) override;
};

// Creates the remote folder. What cannot be read is passed over.
class UploadDirectory : public DirectoryQueue {
public:
    UploadDirectory(const QString& remotePath, const QString& localFolder, TransferMode mode = {},
                    FolderRefusal refusal = FolderRefusal::Fail);

private:
    void Enter(const QString& path);
    void ProcessFolder();

    FolderRefusal m_refusal;
    QStringList m_enclosing; // the local folders that lead here, lest a link lead round in a circle
    bool m_finished = false;
};

} // namespace quillory
