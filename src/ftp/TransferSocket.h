// The data connection of one transfer, with the local file or memory at this end of it.
#pragma once

#include "ftp/FTPCommand.h"
#include "platform/Files.h"

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QObject>

#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace quillory {

// Made with MakeDeferred.
class TransferSocket : public QObject, public std::enable_shared_from_this<TransferSocket> {
    Q_OBJECT

public:
    enum class State {
        Running,
        Complete,
        Broken,    // the connection failed
        FileFailed // the local file did
    };

    // Opens an upload's source, or throws FileError.
    TransferSocket(FTPTransfer transfer, qint64 bufferSize);

    qint64 SourceSize() const { return m_source->size(); }
    void SetOffset(qint64 offset) { m_position = offset; }

    // Passive mode, and active mode, which gives the port that `server` alone may call; 0 if there is none.
    void Connect(const QHostAddress& server, quint16 port);
    quint16 Listen(const QHostAddress& local, const QHostAddress& server);

    // The server has taken the command. An upload waits for this: some servers lose track of a data
    // connection that has closed before they have read what it is for.
    void Proceed();

    State CurrentState() const { return m_state; }
    const QString& Problem() const { return m_problem; }
    qint64 Position() const { return m_position; } // the offset and the bytes moved since

    // For a complete transfer that the server has confirmed. Puts a downloaded file in its place, or throws
    // FileError; returns what was fetched into memory.
    QByteArray Finish();

    // Stops and falls silent. A new or resumed file keeps what has arrived; one that was to be replaced
    // stays.
    void Abort();
    void HangUp();

signals:
    void Progress(qint64 position, qint64 chunk);
    void FileWritten();
    void Ended();

private:
    void Adopt(QTcpSocket* socket);
    void Accept(const QHostAddress& server);
    void Guard(void (TransferSocket::*handler)());
    void Connected();
    void Start();
    void Sent();
    void Send();
    void Receive();
    void Closed();
    void Commit();
    void OpenTarget();
    void End(State state, const QString& problem = {});

    FTPTransfer m_transfer;
    qint64 m_bufferSize;
    qint64 m_position;
    State m_state = State::Running;
    QString m_problem;
    QTcpServer* m_listener = nullptr;
    QTcpSocket* m_socket = nullptr;
    bool m_connected = false;
    bool m_proceed = false;
    bool m_trailer = false; // text mode: the last chunk ended with a CR, whose LF may open the next

    std::unique_ptr<QIODevice> m_source;

    QByteArray m_buffer;
    QFile m_target;
    std::optional<ReplacementFile> m_replacement;
};

} // namespace quillory
