#include "ftp/ScriptedFtpServer.h"

#include "platform/Error.h"

#include <QDir>

namespace quillory {

ScriptedFtpServer::ScriptedFtpServer()
{
    m_listener.listen(QHostAddress::LocalHost);
    QObject::connect(&m_listener, &QTcpServer::newConnection, &m_listener, [this] {
        QTcpSocket* control = m_control = m_listener.nextPendingConnection();
        control->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(control, &QTcpSocket::readyRead, control, [this, control] {
            while (control->canReadLine())
                Dispatch(QString::fromUtf8(control->readLine().chopped(2)));
        });
        Write(greeting);
    });
}

void ScriptedFtpServer::Answer(const QString& command, const QByteArray& reply)
{
    On(command, [this, reply] { Reply(reply); });
}

void ScriptedFtpServer::Write(const QByteArray& bytes)
{
    m_control->write(bytes);
    m_control->flush();
}

QTcpSocket* ScriptedFtpServer::AcceptData()
{
    if (!m_dataListener.hasPendingConnections() && !m_dataListener.waitForNewConnection(30'000))
        throw Error("No data connection came.");
    return m_dataListener.nextPendingConnection();
}

void ScriptedFtpServer::SendData(const QByteArray& bytes)
{
    QTcpSocket* data = AcceptData();
    data->write(bytes);
    data->disconnectFromHost();
}

void ScriptedFtpServer::Dispatch(const QString& line)
{
    commands << line;
    const QString verb = line.section(u' ', 0, 0);
    if (const auto handler = m_handlers.value(line, m_handlers.value(verb)))
        handler();
    else
        Agree(verb, line.section(u' ', 1));
}

void ScriptedFtpServer::Agree(const QString& verb, const QString& parameter)
{
    static const QHash<QString, QByteArray> fixed = {
        {"USER", "331 Password?"}, {"PASS", "230 Welcome"}, {"SIZE", "550 No size"}, {"REST", "350 Go on"},
        {"RNFR", "350 Go on"},     {"RNTO", "250 Done"},    {"DELE", "250 Done"},    {"RMD", "250 Done"}};

    if (verb == "PWD") {
        Reply("257 \"" + directory.toUtf8() + '"');
    } else if (verb == "MKD") {
        Reply("257 \"" + parameter.toUtf8() + '"');
    } else if (verb == "CWD" || verb == "CDUP") {
        directory = QDir::cleanPath(QDir(directory).filePath(verb == "CWD" ? parameter : ".."));
        Reply("250 Done");
    } else if (verb == "PASV") {
        m_dataListener.close();
        m_dataListener.listen(QHostAddress::LocalHost);
        const int port = m_dataListener.serverPort();
        Reply("227 Passive (" + passiveHost + ',' + QByteArray::number(port / 256) + ',' +
              QByteArray::number(port % 256) + ')');
    } else if (verb == "LIST" || verb == "RETR") {
        Reply("150 Here it comes");
        SendData(verb == "LIST" ? listings.value(directory) : content);
        Reply("226 Done");
    } else if (verb == "STOR" || verb == "APPE") {
        Reply("150 Go on");
        QTcpSocket* data = AcceptData();
        QObject::connect(data, &QTcpSocket::readChannelFinished, data, [this, data] {
            uploaded = data->readAll();
            Reply("226 Done");
        });
    } else if (verb != "QUIT") {
        Reply(fixed.value(verb, "200 OK"));
    }
}

} // namespace quillory
