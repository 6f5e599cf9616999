// One control connection, from opening to closing: it takes a command and gives back its final reply.
#pragma once

#include "ftp/FTPCommand.h"
#include "ftp/FTPResponse.h"
#include "ftp/FTPSettings.h"
#include "ftp/FTPStatus.h"

#include <QObject>
#include <QSslSocket>
#include <QTimer>

#include <memory>
#include <optional>

namespace quillory {

class TransferSocket;

// Does by itself all that a command entails: the TLS handshake after AUTH, a PWD after a change of directory,
// and the data connection of a transfer. Made with MakeDeferred; only FTPSocket uses it.
class FTPSession : public QObject, public std::enable_shared_from_this<FTPSession> {
    Q_OBJECT

public:
    FTPSession();

    void Configure(const FTPSettings& settings);
    FTPStatus& Status() { return m_status; }
    bool IsConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    // Each is followed, later, by one of Replied, Refused, Lost and TimedOut.
    void Open(const QString& host, int port);
    void Send(const FTPCommand& command);
    void AwaitReply();
    void FailLocally(const QString& reason);

    // Drops the transfer, if there is one. Returns whether the server still owes a reply, which then comes.
    bool Cancel();

    // Nothing is raised afterwards.
    void Close(bool sayGoodbye);

signals:
    void Replied(const quillory::FTPResponse& reply);
    void Refused(const quillory::FTPResponse& reply); // what the command needs could not be set up
    void Lost(int code);
    void TimedOut(const quillory::FTPCommand& command, const quillory::FTPResponse& reply);
    void TransferProgress(qint64 done, qint64 total, qint64 chunk);
    void FileWritten();

private:
    struct PendingTransfer {
        FTPCommand command;
        std::shared_ptr<TransferSocket> socket;
        qint64 size = 0; // 0 when unknown
        bool triedSize = false;
        std::optional<FTPResponse> confirmation = {}; // a 226, until the data has ended too
    };

    void Write(const FTPCommand& command);
    void ReadReplies();
    void SocketFailed(QAbstractSocket::SocketError error);
    void HandleResponse(const FTPResponse& reply);
    void HandlePreliminary();
    void UpdateDirectory(const FTPResponse& reply);
    void Deliver(FTPResponse reply);
    void Refuse(const FTPResponse& reply);

    void BeginTransfer(const FTPCommand& command);
    void PrepareTransfer();
    void HandlePreparation(const FTPResponse& reply);
    void PassiveConnect(const FTPResponse& reply);
    void UpdateTransfer(qint64 position, qint64 chunk);
    void TransferCompleted();
    FTPResponse TransferOutcome();
    void ForgetTransfer();

    FTPSettings m_settings;
    FTPStatus m_status;
    QSslSocket m_socket;
    ReplyReader m_reader;
    QTimer m_timer;        // runs while the server is waited for
    QTimer m_localFailure; // brings m_response from the event loop, as if the server had sent it

    FTPCommand m_command; // the last one written
    FTPResponse m_response;
    bool m_awaitingReply = false;
    bool m_sawPreliminary = false;
    bool m_handshaking = false;
    bool m_socketFailed = false;
    bool m_restartPending = false;               // the server holds the offset of a REST
    std::optional<FTPResponse> m_cachedResponse; // to a change of directory, until its PWD is answered
    std::optional<PendingTransfer> m_transfer;
    std::shared_ptr<TransferSocket>
        m_abandoned; // open until the server has shown that it has read the command
};

} // namespace quillory
