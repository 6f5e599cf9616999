// The FTP client as its users see it: one server, one operation at a time, every outcome an event.
#pragma once

#include "ftp/FTPOperations.h"
#include "ftp/FTPSettings.h"

#include <QString>
#include <QStringConverter>

#include <memory>

namespace quillory {

class FTPSession;

// Call Login and wait for LoggedIn. Then start an operation and wait for its OperationCompleted, or for
// TCPError or TimedOut, which end the session. What is asked for while busy or not logged in is dropped
// without a word.
class FTPSocket : public FTPOperations {
    Q_OBJECT

public:
    // Secure is explicit TLS, for the control connection only. The certificate must be one that the system
    // trusts.
    enum class ConnectionType { Plain, Secure };

    static constexpr int kDefaultPort = 21;
    static constexpr char kAnonymousPassword[] = "guest@example.com";

    using FTPOperations::FTPOperations;
    ~FTPSocket() override;

    // Settings outlast sessions. A time-out or buffer size that is not above 0 means the default.
    void SetConnectionType(ConnectionType type) { m_connectionType = type; } // for the next login
    int Timeout() const { return m_settings.timeout; }
    void SetTimeout(int seconds);
    qint64 BufferSize() const { return m_settings.bufferSize; }
    void SetBufferSize(qint64 bytes);
    QStringConverter::Encoding Encoding() const { return m_settings.encoding; }
    void SetEncoding(QStringConverter::Encoding encoding);
    bool UsePassive() const { return m_settings.usePassive; }
    void SetUsePassive(bool passive);

    // Without a user name, the login is anonymous.
    void Login(const QString& host, int port, const QString& user, const QString& password);
    void Login(const QString& host, const QString& user = {}, const QString& password = {});

    // These raise nothing. Close leaves without saying QUIT.
    void Disconnect() { EndSession(true); }
    void DisconnectFromServer() { Disconnect(); }
    void Close() { EndSession(false); }

    const QString& Address() const { return m_address; } // the host given to Login
    bool IsConnected() const;
    bool IsLoggedIn() const { return m_loggedIn; }
    bool IsBusy() const { return m_busy; } // the login does not count
    bool IsIdle() const { return !m_busy; }
    QString CurrentDirectory() const; // empty when unknown

    void Perform(std::shared_ptr<FTPAction> action) override;
    void Perform(std::shared_ptr<FTPSequence> sequence) override;

    // Answers at once, and without OperationCompleted, when that is the current directory.
    void ChangeDirectory(const QString& path) override;

    // Drops the running action. A sequence that is spared counts it as failed and goes on.
    void Abort(bool includingSequence);

    const std::shared_ptr<FTPAction>& CurrentAction() const { return m_action; } // or the last that ended
    const std::shared_ptr<FTPSequence>& CurrentSequence() const { return m_sequence; }
    bool UsingSequence() const { return m_sequence != nullptr; }

signals:
    void LoggedIn();
    void ProgressChange(const QString& task, const QString& progress);
    void TransferProgress(qint64 done, qint64 total, qint64 chunk); // `total` is 0 when unknown
    void FileUpdated(const quillory::TransferInfo& file);           // more of a download has been written

    // Once the server has answered what was last sent. If it never does, TimedOut follows.
    void AbortSuccess();

    // By the time of these three, the connection has been closed.
    void LoginFailed(const quillory::FTPResponse& reply);
    void TimedOut(const quillory::FTPCommand& command, const quillory::FTPResponse& reply);
    void TCPError(int code); // a TCPErrorCode

private:
    // Expires when the work in hand is aborted, the session ends or the object is destroyed: all that a
    // handler can do behind the back of the function that raised the event.
    using Turn = std::weak_ptr<const void>;

    void EndSession(bool sayGoodbye);
    void ApplySettings();
    void NewTurn() { m_turn = std::make_shared<char>(); }
    void Start(const std::shared_ptr<FTPAction>& action);
    void ProcessResponse(const FTPResponse& reply);
    void Refused(const FTPResponse& reply);
    void NextAction();
    void Finish(const FTPObject& operation);
    void AbortCompleted();
    void TimesUp(const FTPCommand& command, const FTPResponse& reply);
    void UpdateFile();

    FTPSettings m_settings;
    ConnectionType m_connectionType = ConnectionType::Plain;
    QString m_address;

    std::shared_ptr<FTPSession> m_session;
    std::shared_ptr<FTPAction> m_action;
    std::shared_ptr<FTPSequence> m_sequence;
    std::shared_ptr<FTPAction> m_aborted; // until its abort has completed
    std::shared_ptr<const void> m_turn;
    bool m_loggedIn = false;
    bool m_busy = false;
};

} // namespace quillory
