// The actions that use a data connection: listing, uploading and downloading.
#pragma once

#include "ftp/FTPAction.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPOperations.h"

#include <QByteArray>
#include <QString>

namespace quillory {

// Changes into the directory, unless the path is empty, and stays there.
class ListAction : public FTPAction {
public:
    ListAction(QString path, bool allFiles);
    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;

    const QString& Path() const { return m_path; }
    bool AllFiles() const { return m_allFiles; }
    const FTPListing& Result() const { return m_listing; }

private:
    NextStep SendCommand(FTPStatus& status) override;
    NextStep GotResponse(FTPStatus& status, const FTPResponse& reply) override;
    FTPStep List(const FTPStatus& status) const;

    QString m_path;
    bool m_allFiles;
    FTPListing m_listing;
};

// Changes into the remote file's directory, moves the file, and changes back.
class FileAction : public FTPAction {
public:
    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;

    const TransferInfo& Info() const { return m_info; }

protected:
    FileAction(QString name, QString task, TransferInfo info);

    // The first step in the file's directory; then the step after each reply, until there is none.
    virtual FTPStep Begin(const FTPStatus& status) = 0;
    virtual NextStep Continue(const FTPResponse& reply) = 0;

    const QString& RemoteName() const { return m_remoteName; } // as the server is to be told it
    void SetData(const QByteArray& data) { m_info.data = data; }

private:
    enum class State { Entering, Transferring, Returning };

    NextStep SendCommand(FTPStatus& status) final;
    NextStep GotResponse(FTPStatus& status, const FTPResponse& reply) final;
    NextStep Entered(const FTPStatus& status, const FTPResponse& reply);

    TransferInfo m_info;
    State m_state = State::Transferring;
    QString m_remoteName;
    QString m_initial; // the directory to change back to, if it was left
};

// Sends a local file or, when `file` is empty, `data`. Resuming sends only what the server lacks.
class UploadAction : public FileAction {
public:
    UploadAction(const QString& remotePath, const QString& file, const QByteArray& data, TransferMode mode,
                 bool resume);

private:
    FTPStep Begin(const FTPStatus& status) override;
    NextStep Continue(const FTPResponse& reply) override;
    FTPStep Store(const QString& command, bool restarted, qint64 offset) const;
};

// Fetches into a local file or, when `file` is empty, into memory. An existing file is replaced only by a
// complete one. Resuming continues at the end of the file, or else at `offset`.
class DownloadAction : public FileAction {
public:
    DownloadAction(const QString& remotePath, const QString& file, TransferMode mode, bool resume,
                   qint64 offset = 0);

private:
    FTPStep Begin(const FTPStatus& status) override;
    NextStep Continue(const FTPResponse& reply) override;
    FTPTransfer Transfer() const;
    FTPStep Restart() const;
    FTPStep Retrieve() const;

    qint64 m_offset;
};

} // namespace quillory
