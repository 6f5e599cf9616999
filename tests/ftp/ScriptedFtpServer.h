// An FTP server in the test's own event loop that agrees to everything, until a test makes it do otherwise.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace quillory {

class ScriptedFtpServer {
    Q_DISABLE_COPY_MOVE(ScriptedFtpServer)

public:
    ScriptedFtpServer();

    QString Host() const { return "127.0.0.1"; }
    int Port() const { return m_listener.serverPort(); }

    // How commands are answered, by their whole line or else by their first word. Lines get their CR LF.
    void On(const QString& command, std::function<void()> handler)
    {
        m_handlers[command] = std::move(handler);
    }
    void Answer(const QString& command, const QByteArray& reply);
    void Ignore(const QString& command)
    {
        On(command, [] {});
    }
    void Restore(const QString& command) { m_handlers.remove(command); }

    // For handlers.
    void Reply(const QByteArray& lines) { Write(lines + "\r\n"); }
    void Write(const QByteArray& bytes);
    void HangUp() { m_control->disconnectFromHost(); }
    QTcpSocket* AcceptData();               // in passive mode
    void SendData(const QByteArray& bytes); // and closes the data connection

    QByteArray greeting = "220 Ready\r\n";
    QByteArray passiveHost = "127,0,0,1";
    QString directory = "/";
    QHash<QString, QByteArray> listings; // by directory
    QByteArray content = "content";      // of every file

    QStringList commands; // all that have come
    QByteArray uploaded;  // by the last STOR or APPE

private:
    void Dispatch(const QString& line);
    void Agree(const QString& verb, const QString& parameter);

    QTcpServer m_listener;
    QTcpServer m_dataListener;
    QPointer<QTcpSocket> m_control;
    QHash<QString, std::function<void()>> m_handlers;
};

} // namespace quillory
