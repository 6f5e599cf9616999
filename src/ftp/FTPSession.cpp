#include "ftp/FTPSession.h"

#include "ftp/DeferredDelete.h"
#include "ftp/FTPModule.h"
#include "ftp/TransferSocket.h"

#include <QNetworkProxy>
#include <QRegularExpression>
#include <QStringEncoder>

#include <chrono>
#include <utility>

namespace quillory {
namespace {

bool ChangedDirectory(const FTPCommand& command, int code)
{
    if (command.Is(u"CDUP"))
        return code == 200 || code == 250;
    return (command.Is(u"CWD") || command.Is(u"XCWD")) && code == 250;
}

// 0 when the reply names none.
quint16 PassivePort(const QString& message)
{
    static const QRegularExpression numbers(R"((?:\d+\s*,\s*){4}(\d{1,3})\s*,\s*(\d{1,3})\b)");
    const QRegularExpressionMatch match = numbers.match(message);
    const int high = match.captured(1).toInt();
    const int low = match.captured(2).toInt();
    return high < 256 && low < 256 ? static_cast<quint16>(high * 256 + low) : 0;
}

int ErrorCode(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::NetworkError:
        return kConnectionLost;
    case QAbstractSocket::HostNotFoundError:
        return kHostNotFound;
    default:
        return kOtherSocketError;
    }
}

} // namespace

FTPSession::FTPSession()
{
    // Whatever is raised from here may drop the session, so each way in holds on to it.
    const auto held = [this](auto handler) {
        return [this, handler] {
            const auto self = shared_from_this();
            handler();
        };
    };

    m_socket.setProxy(QNetworkProxy::NoProxy);
    m_socket.setPeerVerifyMode(QSslSocket::VerifyPeer);
    connect(&m_socket, &QSslSocket::connected, this, [this] {
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_timer.start();
    });
    connect(&m_socket, &QSslSocket::readyRead, this, held([this] { ReadReplies(); }));
    connect(&m_socket, &QSslSocket::errorOccurred, this, held([this] { SocketFailed(m_socket.error()); }));
    connect(&m_socket, &QSslSocket::encrypted, this, held([this] {
        m_handshaking = false;
        Deliver(m_response);
    }));

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this,
            held([this] { emit TimedOut(m_command.Redacted(), m_response); }));
    m_localFailure.setSingleShot(true);
    connect(&m_localFailure, &QTimer::timeout, this, held([this] { Deliver(m_response); }));
}

void FTPSession::Configure(const FTPSettings& settings)
{
    m_settings = settings;
    m_status.encoding = settings.encoding;
    m_timer.setInterval(std::chrono::seconds(settings.timeout));
}

void FTPSession::Open(const QString& host, int port)
{
    AwaitReply();
    const quint16 number = std::in_range<quint16>(port) ? static_cast<quint16>(port) : 0;
    m_socket.connectToHost(host, number, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

void FTPSession::Close(bool sayGoodbye)
{
    blockSignals(true);
    m_socket.disconnect(this);
    m_timer.stop();
    m_awaitingReply = false;
    Cancel();
    if (sayGoodbye && IsConnected() && !m_handshaking && !m_socketFailed) {
        m_socket.write("QUIT\r\n");
        m_socket.flush();
    }
    m_socket.abort();
}

void FTPSession::Send(const FTPCommand& command)
{
    // A line end would make a second command of the rest; a character replaced by "?" could name another
    // file.
    const QString text = command.Text();
    const bool encodable =
        m_settings.encoding != QStringConverter::Latin1 || QString::fromLatin1(text.toLatin1()) == text;
    if (!encodable || text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar()))
        FailLocally("A name or setting holds a character that cannot be sent to the server.");
    else if (command.Transfer())
        BeginTransfer(command);
    else
        Write(command);
}

void FTPSession::Write(const FTPCommand& command)
{
    m_command = command;
    AwaitReply();
    const QByteArray line = QStringEncoder(m_settings.encoding)(command.Text());
    m_socket.write(line + "\r\n");
}

void FTPSession::AwaitReply()
{
    m_awaitingReply = true;
    m_sawPreliminary = false;
    m_timer.start();
}

void FTPSession::FailLocally(const QString& reason)
{
    m_response = FTPResponse::LocalFailure(reason);
    m_localFailure.start(0);
}

bool FTPSession::Cancel()
{
    ForgetTransfer();
    m_localFailure.stop();
    const bool owed = m_awaitingReply || m_handshaking;
    if (!owed)
        m_timer.stop();
    return owed;
}

void FTPSession::ReadReplies()
{
    while (!signalsBlocked() && !m_handshaking) {
        m_reader.Append(m_socket.readAll());
        const std::optional<FTPResponse> reply = m_reader.Next(m_settings.encoding);
        if (!reply) {
            if (m_reader.Overflowing())
                emit Lost(kOtherSocketError);
            return;
        }
        HandleResponse(*reply);
    }
}

void FTPSession::SocketFailed(QAbstractSocket::SocketError error)
{
    m_socketFailed = true;
    if (m_handshaking)
        Refuse(FTPResponse::LocalFailure("The connection could not be secured: " + m_socket.errorString()));
    emit Lost(ErrorCode(error));
}

void FTPSession::HandleResponse(const FTPResponse& reply)
{
    if (reply.code == 421)
        return emit Lost(kConnectionLost);
    if (!m_awaitingReply)
        return;

    m_response = reply;
    if (reply.code / 100 == 1)
        return HandlePreliminary();
    m_awaitingReply = false;
    m_timer.start();

    if (m_command.Is(u"TYPE") && reply.code == 200)
        m_status.transferType = m_command.Parameter().left(1).toUpper();
    else if (m_command.Is(u"REST") && reply.code == 350)
        m_restartPending = m_command.Numeric() != 0;
    else if (m_command.Is(u"PWD") || m_command.Is(u"XPWD"))
        UpdateDirectory(reply);
    else if (m_command.Transfer() && m_command.Transfer()->restarted && reply.code == 226)
        m_restartPending = false;

    if (m_command.Is(u"AUTH") && reply.code == 234 && !m_socket.isEncrypted()) {
        // Anybody on the way could have put bytes behind this reply.
        m_reader = {};
        m_socket.readAll();
        m_handshaking = true;
        m_socket.startClientEncryption();
    } else if (ChangedDirectory(m_command, reply.code)) {
        m_cachedResponse = reply;
        Write(FTPCommand("PWD").AsInternal());
    } else if (m_command.Internal() && m_cachedResponse) {
        Deliver(*std::exchange(m_cachedResponse, std::nullopt));
    } else if (!m_transfer) {
        Deliver(reply);
    } else if (!m_command.Transfer()) {
        HandlePreparation(reply);
    } else if (reply.code == 226) {
        m_transfer->confirmation = reply;
        TransferCompleted();
    } else {
        // When this side has hung up, the server's complaint is only the consequence.
        const TransferSocket& socket = *m_transfer->socket;
        const bool ourFault = socket.CurrentState() == TransferSocket::State::FileFailed;
        Deliver(ourFault ? FTPResponse::LocalFailure(socket.Problem()) : reply);
    }
}

void FTPSession::HandlePreliminary()
{
    if (std::exchange(m_sawPreliminary, true))
        return; // or a server could stall for ever by repeating it
    m_timer.start();
    if (m_abandoned)
        ForgetTransfer();
    else if (m_transfer && m_command.Transfer())
        m_transfer->socket->Proceed();
}

void FTPSession::UpdateDirectory(const FTPResponse& reply)
{
    const QString named = reply.code == 257 ? FTPModule::DirectoryFromResponse(reply.message) : QString();
    if (!named.isEmpty())
        m_status.currentDirectory = FTPModule::RelativeToAbsolute(m_status.currentDirectory, named);
    else if (m_cachedResponse)
        m_status.currentDirectory.clear(); // it has changed, and nobody knows to what
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the reply may be one that Cancel() drops
void FTPSession::Deliver(FTPResponse reply)
{
    Cancel();
    emit Replied(reply);
}

void FTPSession::Refuse(const FTPResponse& reply)
{
    Cancel();
    emit Refused(reply);
}

// The source is opened before anything is said, since STOR empties the remote file at once.
void FTPSession::BeginTransfer(const FTPCommand& command)
{
    try {
        m_transfer = {command, MakeDeferred<TransferSocket>(*command.Transfer(), m_settings.bufferSize)};
    } catch (const FileError& error) {
        return FailLocally(error.Message());
    }
    const TransferSocket* socket = m_transfer->socket.get();
    connect(socket, &TransferSocket::Progress, this, &FTPSession::UpdateTransfer);
    connect(socket, &TransferSocket::FileWritten, this, &FTPSession::FileWritten);
    connect(socket, &TransferSocket::Ended, this, &FTPSession::TransferCompleted);
    PrepareTransfer();
}

// Writes the next of the commands that must go before the transfer's own.
void FTPSession::PrepareTransfer()
{
    const FTPCommand& command = m_transfer->command;
    const FTPTransfer& transfer = *command.Transfer();
    const auto ask = [this](const char* name, const QString& parameter = {}) {
        Write(FTPCommand(name, parameter).AsInternal());
    };

    // An offset left by a transfer that was given up would be applied to this one.
    if (m_restartPending && !transfer.restarted && !command.Is(u"LIST"))
        return ask("REST", "0");
    if (m_status.transferType != transfer.Type())
        return ask("TYPE", transfer.Type());
    if ((command.Is(u"RETR") || command.Is(u"APPE")) && !std::exchange(m_transfer->triedSize, true))
        return ask("SIZE", command.Parameter());

    if (command.Is(u"APPE") && transfer.offset == 0)
        m_transfer->socket->SetOffset(m_transfer->size);
    if (transfer.upload)
        m_transfer->size = m_transfer->socket->SourceSize();
    if (m_settings.usePassive)
        return ask("PASV");

    const quint16 port = m_transfer->socket->Listen(m_socket.localAddress(), m_socket.peerAddress());
    if (port == 0)
        return FailLocally("No port could be opened for the data connection.");
    const QString address = m_socket.localAddress().toString().replace(u'.', u',');
    ask("PORT", u"%1,%2,%3"_qs.arg(address).arg(port / 256).arg(port % 256));
}

void FTPSession::HandlePreparation(const FTPResponse& reply)
{
    if (m_command.Is(u"SIZE")) {
        m_transfer->size = reply.Size().value_or(0);
        PrepareTransfer();
    } else if (m_command.Is(u"REST")) {
        m_restartPending = false; // a server that refuses this will not restart either
        PrepareTransfer();
    } else if (m_command.Is(u"TYPE") && reply.code == 200) {
        PrepareTransfer();
    } else if (m_command.Is(u"PASV") && reply.code == 227) {
        PassiveConnect(reply);
    } else if (m_command.Is(u"PORT") && reply.code == 200) {
        Write(m_transfer->command);
    } else {
        Refuse(reply);
    }
}

// The host that the reply names is not used: it may be somebody else's, or one behind the server's router.
void FTPSession::PassiveConnect(const FTPResponse& reply)
{
    const quint16 port = PassivePort(reply.message);
    if (port == 0)
        return Refuse(reply);
    Write(m_transfer->command);
    m_transfer->socket->Connect(m_socket.peerAddress(), port);
}

void FTPSession::UpdateTransfer(qint64 position, qint64 chunk)
{
    m_timer.start();
    if (m_status.transferMax > 0)
        emit TransferProgress(m_status.transferOffset + position, m_status.transferMax, chunk);
    else
        emit TransferProgress(position, m_transfer->size, chunk);
}

// The 226 and the end of the data come in either order; the later one ends the transfer.
void FTPSession::TransferCompleted()
{
    const auto self = shared_from_this();
    if (m_transfer->confirmation && m_transfer->socket->CurrentState() != TransferSocket::State::Running)
        Deliver(TransferOutcome());
}

FTPResponse FTPSession::TransferOutcome()
{
    TransferSocket& socket = *m_transfer->socket;
    if (socket.CurrentState() == TransferSocket::State::FileFailed)
        return FTPResponse::LocalFailure(socket.Problem());
    if (socket.CurrentState() == TransferSocket::State::Broken)
        return FTPResponse::LocalFailure("The data connection failed: " + socket.Problem());

    // To Qt a connection that was reset looks like one that was closed.
    if (!m_transfer->command.Transfer()->isText && socket.Position() < m_transfer->size)
        return FTPResponse::LocalFailure("The data connection ended before the whole file was transferred.");

    try {
        FTPResponse reply = *m_transfer->confirmation;
        reply.data = socket.Finish();
        return reply;
    } catch (const FileError& error) {
        return FTPResponse::LocalFailure(error.Message());
    }
}

void FTPSession::ForgetTransfer()
{
    if (m_transfer) {
        m_abandoned = std::exchange(m_transfer, std::nullopt)->socket;
        m_abandoned->Abort();
    }
    // A server that finds the data connection gone before it has read the command waits for another.
    const bool unread = m_command.Transfer() && m_awaitingReply && !m_sawPreliminary;
    if (m_abandoned && !unread)
        std::exchange(m_abandoned, nullptr)->HangUp();
}

} // namespace quillory
