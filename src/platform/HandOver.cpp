#include "platform/HandOver.h"

#include "platform/Files.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

// A start sends one message: the magic text, the length of the rest as a big-endian 32-bit number, and then
// each path in the file system's encoding, ended by a NUL. The program answers with kAnswer once it has the
// whole message, and closes the connection.
namespace quillory {
namespace {

constexpr QByteArrayView kMagic = "quillory-open/1\n";
constexpr QByteArrayView kAnswer = "ok";
constexpr qsizetype kHeaderSize = kMagic.size() + qsizetype(sizeof(quint32));
constexpr qsizetype kMaxPayload = qsizetype(1) << 20;
constexpr int kMaxPeers = 8;
constexpr int kProbeMs = 1000;

enum class Frame { Incomplete, Invalid, Complete };

Frame ReadMessage(QByteArrayView bytes, QStringList& files)
{
    if (!kMagic.startsWith(bytes.first(std::min(bytes.size(), kMagic.size()))))
        return Frame::Invalid;
    if (bytes.size() < kHeaderSize)
        return Frame::Incomplete;
    const auto length = qsizetype(qFromBigEndian<quint32>(bytes.data() + kMagic.size()));
    if (length > kMaxPayload)
        return Frame::Invalid;
    if (bytes.size() < kHeaderSize + length)
        return Frame::Incomplete;
    const QByteArrayView payload = bytes.sliced(kHeaderSize);
    if (payload.size() != length || (!payload.empty() && !payload.endsWith('\0')))
        return Frame::Invalid;

    for (qsizetype start = 0; start < payload.size();) {
        const qsizetype end = payload.indexOf('\0', start);
        const QString path = QFile::decodeName(payload.sliced(start, end - start).toByteArray());
        if (path.startsWith(u'/'))
            files << path;
        start = end + 1;
    }
    return Frame::Complete;
}

QByteArray Message(const QStringList& files)
{
    QByteArray payload;
    for (const QString& file : files)
        payload += QFile::encodeName(UntidiedAbsolutePath(file)) + '\0';
    QByteArray message = kMagic.toByteArray();
    message.resize(kHeaderSize);
    qToBigEndian(quint32(payload.size()), message.data() + kMagic.size());
    return message + payload;
}

bool SomeoneAnswers(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(kProbeMs))
        return true;
    return probe.error() != QLocalSocket::ServerNotFoundError &&
           probe.error() != QLocalSocket::ConnectionRefusedError;
}

// Whether the other end is still connected: it has neither closed nor sent anything more.
bool PeerWaits(const QLocalSocket& socket)
{
    if (socket.state() != QLocalSocket::ConnectedState)
        return false;
    char byte = 0;
    const ssize_t peeked = ::recv(int(socket.socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

} // namespace

QString HandOverName(const QString& preferencesFolder)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    const QByteArray key = QFile::encodeName(CanonicalPath(preferencesFolder));
    return folder + "/quillory-" + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16);
}

HandOverResult HandOver(const QString& name, const QStringList& files, int patienceMs)
{
    const QByteArray message = Message(files);
    if (name.isEmpty() || message.size() > kHeaderSize + kMaxPayload)
        return HandOverResult::NoProgram;

    const QDeadlineTimer deadline(patienceMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(patienceMs)) {
        const bool nobody = socket.error() == QLocalSocket::ServerNotFoundError ||
                            socket.error() == QLocalSocket::ConnectionRefusedError;
        return nobody ? HandOverResult::NoProgram : HandOverResult::NoAnswer;
    }
    // A program that closes the connection unanswered was killed or has ended, unless it only dropped this
    // start among too many or too slow ones, which Listen() finds out. One that keeps it open may still be
    // busy.
    const auto unanswered = [&] {
        return socket.state() == QLocalSocket::ConnectedState ? HandOverResult::NoAnswer
                                                              : HandOverResult::NoProgram;
    };
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return unanswered();
    }
    while (socket.bytesAvailable() < kAnswer.size()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return unanswered();
    }
    return socket.read(kAnswer.size()) == kAnswer ? HandOverResult::Delivered : HandOverResult::NoAnswer;
}

HandOverServer::HandOverServer(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    // Readable and writable by the user alone, and put in its place whole.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &HandOverServer::Accept);
}

bool HandOverServer::Listen(const QString& name)
{
    // With UserAccessOption the server binds a name of its own and renames it over `name`, so it takes the
    // name from a program that answers just as from what a killed one left. Hence the look first.
    return !name.isEmpty() && !SomeoneAnswers(name) && m_server->listen(name);
}

void HandOverServer::Close()
{
    m_server->close();
}

bool HandOverServer::IsListening() const
{
    return m_server->isListening();
}

void HandOverServer::Accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (m_peers == kMaxPeers) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_peers;
        connect(socket, &QObject::destroyed, this, [this] { --m_peers; });

        // Beyond the largest message the socket stops reading, and the peer runs out of time.
        socket->setReadBufferSize(kHeaderSize + kMaxPayload + 1);
        QTimer::singleShot(m_patienceMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        Read(socket);
    }
}

void HandOverServer::Read(QLocalSocket* socket)
{
    QStringList files;
    switch (ReadMessage(socket->peek(socket->bytesAvailable()), files)) {
    case Frame::Incomplete:
        return;
    case Frame::Invalid:
        socket->abort();
        socket->deleteLater();
        return;
    case Frame::Complete:
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        // The receiver may open windows and run long loops, which have no place in a socket's handler. It has
        // the files before the answer goes, so that a program that ends in between leaves the start
        // unanswered, and that start opens them itself.
        QMetaObject::invokeMethod(
            socket, [this, socket, files] { Deliver(socket, files); }, Qt::QueuedConnection);
        return;
    }
}

void HandOverServer::Deliver(QLocalSocket* socket, const QStringList& files)
{
    // A start that has stopped waiting for the answer opens its files itself, and so does one whose program
    // has stopped serving. A busy program may only now come to this.
    if (m_server->isListening() && PeerWaits(*socket)) {
        emit Received(files);
        socket->write(kAnswer.data(), kAnswer.size());
        socket->flush();
    }
    socket->disconnectFromServer();
}

bool HandOverOrListen(HandOverServer& server, const QString& name, const QStringList& files, int patienceMs)
{
    if (name.isEmpty())
        return false;
    // Two starts at one moment would both find nobody, and both listen. So only the start that holds the lock
    // looks and then listens; one that cannot get it still hands over to a program that listens, or else goes
    // on alone.
    QLockFile lock(name + ".lock");
    const bool locked = lock.tryLock(patienceMs);
    switch (HandOver(name, files, patienceMs)) {
    case HandOverResult::Delivered:
        return true;
    case HandOverResult::NoProgram:
        // Listen looks once more, so a program that merely dropped this start keeps its name.
        if (locked)
            server.Listen(name);
        return false;
    case HandOverResult::NoAnswer:
        return false;
    }
    return false;
}

} // namespace quillory
