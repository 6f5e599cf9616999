// What can be asked of a connection or put into a queue, and the events by which either tells the outcome.
#pragma once

#include "ftp/FTPAction.h"
#include "ftp/FTPListing.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace quillory {

class FTPQueue;

// Text mode converts line ends. Automatic goes by the extension of the name that the file comes from.
enum class TransferMode { Automatic, Text, Binary };

// The file or folder that an event is about.
struct TransferInfo {
    QString remotePath;
    QString localPath = {}; // empty for a transfer from or into memory
    QByteArray data = {};   // of such a transfer
    TransferMode mode = TransferMode::Automatic;
    bool isText = false; // what the mode came to; for a folder, whether it is Text
    bool upload = false;
    bool resumed = false;
};

// Events are raised synchronously. A handler may start more work, abort, disconnect or destroy the
// connection, but must not throw.
class FTPOperations : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Every operation below builds an action or a sequence and ends up here. Null is ignored.
    virtual void Perform(std::shared_ptr<FTPAction> action) = 0;
    virtual void Perform(std::shared_ptr<FTPSequence> sequence) = 0;

    void ListFiles(const QString& path, bool allFiles);
    void ListFiles(bool allFiles); // of the current directory
    virtual void ChangeDirectory(const QString& path);
    void ChangeToParent();
    void GetDirectory();
    void CreateDirectory(const QString& path);
    void Rename(const QString& from, const QString& to);
    void Delete(const QString& path, bool isDirectory); // a directory with all that is listed in it
    void ChangePermissions(const QString& path, const QString& permissions);
    void SendCommand(const FTPCommand& command, const QString& task = {}, const QString& progress = {});
    void SendCommand(const QString& line, const QString& task = {}, const QString& progress = {});

    // `path` is remote; `file` and `folder` are local.
    void DownloadFile(const QString& path, const QString& file, TransferMode mode = {});
    void ResumeDownload(const QString& path, const QString& file, TransferMode mode = {});
    void ResumeDownload(const QString& path, qint64 offset, TransferMode mode = {}); // into memory
    void DownloadDirectory(const QString& path, const QString& folder, TransferMode mode = {});

    void UploadFile(const QString& file, const QString& path, TransferMode mode = {});
    void UploadFile(const QByteArray& data, const QString& path, TransferMode mode = {});
    void ResumeUpload(const QString& file, const QString& path, TransferMode mode = {});
    void ResumeUpload(const QByteArray& data, const QString& path, TransferMode mode = {});
    void UploadFolder(const QString& folder, const QString& path, TransferMode mode = {});

    // The same, with the remote path given as a directory and a name.
    void UploadFile(const QString& file, const QString& directory, const QString& name,
                    TransferMode mode = {});
    void UploadFile(const QByteArray& data, const QString& directory, const QString& name,
                    TransferMode mode = {});
    void ResumeUpload(const QString& file, const QString& directory, const QString& name,
                      TransferMode mode = {});
    void ResumeUpload(const QByteArray& data, const QString& directory, const QString& name,
                      TransferMode mode = {});
    void UploadFolder(const QString& folder, const QString& directory, const QString& name,
                      TransferMode mode = {});

signals:
    void ListReceived(const quillory::FTPListing& listing, bool allFiles);
    void ChangedDirectory(const QString& directory, bool toParent);
    void GotDirectory(const QString& directory);
    void DirectoryCreated(const QString& path);
    void RenameSuccess(const QString& from, const QString& to);
    void DeleteSuccess(const QString& path, bool isDirectory);
    void PermissionsChanged(const QString& path, const QString& permissions);
    void CustomSuccess(const quillory::FTPCommand& command, const quillory::FTPResponse& reply);
    void FileComplete(const quillory::TransferInfo& file);
    void DirectoryComplete(const quillory::TransferInfo& folder);
    void QueueCompleted(const quillory::FTPQueue& queue); // also when items have failed: see its Errors()

    // In place of one of the above: the reply that failed the work, with code 0 if it failed on this side.
    void ProtocolError(const quillory::FTPResponse& reply);

    // After the event that tells the outcome.
    void OperationCompleted(const quillory::FTPObject& operation);
};

} // namespace quillory
