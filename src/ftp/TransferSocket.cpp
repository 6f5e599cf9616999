#include "ftp/TransferSocket.h"

#include <QBuffer>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace quillory {

TransferSocket::TransferSocket(FTPTransfer transfer, qint64 bufferSize)
    : m_transfer(std::move(transfer)), m_bufferSize(bufferSize), m_position(m_transfer.offset)
{
    if (!m_transfer.upload)
        return;
    if (m_transfer.UsingFile()) {
        RefuseSpecialFile(m_transfer.file);
        m_source = std::make_unique<QFile>(m_transfer.file);
    } else {
        m_source = std::make_unique<QBuffer>(&m_transfer.data);
    }

    if (!m_source->open(QIODevice::ReadOnly))
        throw FileError(m_transfer.file, m_source->errorString());
}

void TransferSocket::Connect(const QHostAddress& server, quint16 port)
{
    Adopt(new QTcpSocket(this));
    connect(m_socket, &QTcpSocket::connected, this, [this] { Guard(&TransferSocket::Connected); });
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_socket->connectToHost(server, port);
}

quint16 TransferSocket::Listen(const QHostAddress& local, const QHostAddress& server)
{
    m_listener = new QTcpServer(this);
    connect(m_listener, &QTcpServer::newConnection, this, [this, server] { Accept(server); });
    m_listener->setProxy(QNetworkProxy::NoProxy);
    return m_listener->listen(local) ? m_listener->serverPort() : 0;
}

void TransferSocket::Accept(const QHostAddress& server)
{
    while (QTcpSocket* caller = m_listener->nextPendingConnection()) {
        if (caller->peerAddress() == server) {
            m_listener->close();
            Adopt(caller);
            return Guard(&TransferSocket::Connected);
        }
        caller->abort();
        caller->deleteLater();
    }
}

void TransferSocket::Adopt(QTcpSocket* socket)
{
    m_socket = socket;
    socket->setReadBufferSize(m_bufferSize);
    connect(socket, &QTcpSocket::errorOccurred, this, [this] { Guard(&TransferSocket::Closed); });
    if (m_transfer.upload)
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { Guard(&TransferSocket::Sent); });
    else
        connect(socket, &QTcpSocket::readyRead, this, [this] { Guard(&TransferSocket::Receive); });
}

// The way in for every event of the socket.
void TransferSocket::Guard(void (TransferSocket::*handler)())
{
    if (m_state != State::Running)
        return;
    const auto self = shared_from_this();
    try {
        (this->*handler)();
    } catch (const FileError& error) {
        m_buffer.clear();
        End(State::FileFailed, error.Message());
    }
}

void TransferSocket::Connected()
{
    m_connected = true;
    Start();
}

void TransferSocket::Proceed()
{
    m_proceed = true;
    Guard(&TransferSocket::Start);
}

void TransferSocket::Start()
{
    if (!m_transfer.upload || !m_connected || !m_proceed)
        return;
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (m_position > SourceSize() || !m_source->seek(m_position))
        throw FileError(m_transfer.file, "It is shorter than its copy on the server.");
    Send();
}

void TransferSocket::Sent()
{
    // Text grows on its way out, so what is still waiting can be more than the chunk that it came from.
    const qint64 chunk = std::max(m_source->pos() - m_socket->bytesToWrite() - m_position, qint64(0));
    m_position += chunk;
    emit Progress(m_position, chunk);
    if (m_state == State::Running)
        Send();
}

// Reads on only when the last chunk has gone, so that a large file is never in memory.
void TransferSocket::Send()
{
    while (m_socket->bytesToWrite() == 0) {
        if (m_source->atEnd())
            return End(State::Complete);
        QByteArray chunk = m_source->read(m_bufferSize);
        if (chunk.isEmpty())
            throw FileError(m_transfer.file, m_source->errorString());

        if (m_transfer.isText) {
            if (std::exchange(m_trailer, chunk.endsWith('\r')) && chunk.startsWith('\n'))
                chunk.remove(0, 1);
            chunk.replace("\r\n", "\n").replace('\r', '\n').replace('\n', "\r\n");
        }
        if (m_socket->write(chunk) < 0)
            return End(State::Broken, m_socket->errorString());
    }
}

void TransferSocket::Receive()
{
    do {
        QByteArray bytes = m_socket->readAll();
        const qint64 chunk = bytes.size();
        m_position += chunk;

        if (m_transfer.isText) {
            if (m_trailer)
                bytes.prepend('\r');
            m_trailer = bytes.endsWith('\r');
            bytes.chop(m_trailer ? 1 : 0);
            bytes.replace("\r\n", "\n");
        }
        m_buffer += bytes;
        if (m_buffer.size() >= m_bufferSize)
            Commit();
        emit Progress(m_position, chunk);
    } while (m_state == State::Running && m_socket->bytesAvailable() > 0);
}

// That the server closes the connection is how a download ends.
void TransferSocket::Closed()
{
    if (m_transfer.upload || !m_connected || m_socket->error() != QAbstractSocket::RemoteHostClosedError)
        return End(State::Broken, m_socket->errorString());

    Receive();
    if (m_state != State::Running)
        return;
    if (m_trailer)
        m_buffer += '\r';
    Commit();
    End(State::Complete);
}

void TransferSocket::Commit()
{
    if (!m_transfer.UsingFile() || m_buffer.isEmpty())
        return;
    const QByteArray bytes = std::exchange(m_buffer, {});
    OpenTarget();
    if (m_replacement)
        m_replacement->Write(bytes);
    else if (m_target.write(bytes) != bytes.size())
        throw FileError(m_transfer.file, m_target.errorString());
    emit FileWritten();
}

// Not before there is something to write, so that a refused download leaves no file.
void TransferSocket::OpenTarget()
{
    if (m_replacement || m_target.isOpen())
        return;
    m_target.setFileName(m_transfer.file);
    if (!m_transfer.restarted && m_target.exists())
        m_replacement.emplace(m_transfer.file);
    else if (!m_target.open(QIODevice::Append | QIODevice::Unbuffered))
        throw FileError(m_transfer.file, m_target.errorString());
}

void TransferSocket::End(State state, const QString& problem)
{
    if (m_state != State::Running)
        return;
    m_state = state;
    m_problem = problem;
    HangUp();
    emit Ended();
}

void TransferSocket::HangUp()
{
    if (m_listener)
        m_listener->close();
    if (m_socket)
        m_socket->abort(); // what the system has taken over still goes out
}

QByteArray TransferSocket::Finish()
{
    if (!m_transfer.upload && m_transfer.UsingFile()) {
        OpenTarget();
        if (m_replacement)
            m_replacement->Commit();
    }
    return std::exchange(m_buffer, {});
}

void TransferSocket::Abort()
{
    blockSignals(true);
    m_state = State::Broken;
    try {
        Commit();
    } catch (const FileError&) {
        // The transfer has failed already, and for a reason of its own.
    }
    m_replacement.reset();
    m_target.close();
}

} // namespace quillory
