#include "ftp/FTPSocket.h"

#include "ftp/DeferredDelete.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPSession.h"
#include "ftp/LoginAction.h"
#include "ftp/TransferActions.h"
#include "platform/Error.h"

#include <QPointer>

#include <utility>

namespace quillory {

FTPSocket::~FTPSocket()
{
    Close();
}

void FTPSocket::SetTimeout(int seconds)
{
    m_settings.timeout = seconds > 0 ? seconds : FTPSettings::kDefaultTimeout;
    ApplySettings();
}

void FTPSocket::SetBufferSize(qint64 bytes)
{
    m_settings.bufferSize = bytes > 0 ? bytes : FTPSettings::kDefaultBufferSize;
    ApplySettings();
}

void FTPSocket::SetEncoding(QStringConverter::Encoding encoding)
{
    m_settings.encoding = encoding;
    ApplySettings();
}

void FTPSocket::SetUsePassive(bool passive)
{
    m_settings.usePassive = passive;
    ApplySettings();
}

void FTPSocket::ApplySettings()
{
    if (m_session)
        m_session->Configure(m_settings);
}

void FTPSocket::Login(const QString& host, int port, const QString& user, const QString& password)
{
    const bool secure = m_connectionType == ConnectionType::Secure;
    const auto login = user.isEmpty() ? std::make_shared<LoginAction>("anonymous", kAnonymousPassword, secure)
                                      : std::make_shared<LoginAction>(user, password, secure);
    Disconnect();
    NewTurn();
    m_address = host;
    m_action = login;
    m_session = MakeDeferred<FTPSession>();
    ApplySettings();

    const FTPSession* session = m_session.get();
    connect(session, &FTPSession::Replied, this, &FTPSocket::ProcessResponse);
    connect(session, &FTPSession::Refused, this, &FTPSocket::Refused);
    connect(session, &FTPSession::TimedOut, this, &FTPSocket::TimesUp);
    connect(session, &FTPSession::TransferProgress, this, &FTPSocket::TransferProgress);
    connect(session, &FTPSession::FileWritten, this, &FTPSocket::UpdateFile);
    connect(session, &FTPSession::Lost, this, [this](int code) {
        Disconnect();
        emit TCPError(code);
    });

    const Turn turn = m_turn;
    emit ProgressChange(login->Task(), "Opening Connection");
    if (!turn.expired())
        m_session->Open(host, port);
}

void FTPSocket::Login(const QString& host, const QString& user, const QString& password)
{
    Login(host, kDefaultPort, user, password);
}

void FTPSocket::EndSession(bool sayGoodbye)
{
    if (m_session)
        m_session->Close(sayGoodbye);
    m_session.reset();
    m_action.reset();
    m_sequence.reset();
    m_aborted.reset();
    m_turn.reset();
    m_loggedIn = false;
    m_busy = false;
}

bool FTPSocket::IsConnected() const
{
    return m_session && m_session->IsConnected();
}

QString FTPSocket::CurrentDirectory() const
{
    return m_session ? m_session->Status().currentDirectory : QString();
}

void FTPSocket::ChangeDirectory(const QString& path)
{
    const QString current = CurrentDirectory();
    if (!current.isEmpty() && FTPModule::MatchDirectory(path, current))
        emit ChangedDirectory(path, false);
    else
        FTPOperations::ChangeDirectory(path);
}

void FTPSocket::Perform(std::shared_ptr<FTPAction> action)
{
    if (!action || m_busy || !m_loggedIn)
        return;
    m_busy = true;
    m_sequence.reset();
    Start(action);
}

void FTPSocket::Perform(std::shared_ptr<FTPSequence> sequence)
{
    if (!sequence || m_busy || !m_loggedIn)
        return;
    m_busy = true;
    m_action.reset();
    m_sequence = sequence;

    const Turn turn = m_turn;
    const std::shared_ptr<FTPSession> session = m_session;
    const std::shared_ptr<FTPAction> first = sequence->GetAction(session->Status());
    if (turn.expired())
        return;
    if (first)
        Start(first);
    else
        m_busy = false;
}

void FTPSocket::Start(const std::shared_ptr<FTPAction>& action)
{
    m_action = action;
    NextStep step;
    try {
        step = action->GetCommand(m_session->Status());
    } catch (const Error& error) {
        return m_session->FailLocally(error.Message());
    }

    if (step)
        m_session->Send(step->command);
    else
        m_session->AwaitReply();
    emit ProgressChange(action->Task(), step ? step->progress : QString());
}

void FTPSocket::ProcessResponse(const FTPResponse& reply)
{
    if (m_aborted)
        return AbortCompleted();

    const std::shared_ptr<FTPAction> action = m_action;
    const FTPCommand& last = action->LastCommand();
    if (last.Internal() && last.Is(u"ABOR") && (reply.code == 225 || reply.code == 226))
        return Abort(false);

    const NextStep step = action->ProcessResponse(m_session->Status(), reply);
    if (!step)
        return NextAction();

    const Turn turn = m_turn;
    emit ProgressChange(action->Task(), step->progress);
    if (!turn.expired())
        m_session->Send(step->command);
}

void FTPSocket::Refused(const FTPResponse& reply)
{
    if (m_aborted)
        return AbortCompleted();
    m_action->Fail(reply);
    NextAction();
}

// The current action has ended.
void FTPSocket::NextAction()
{
    const std::shared_ptr<FTPAction> action = m_action;
    const std::shared_ptr<FTPSequence> sequence = m_sequence;
    if (!sequence)
        return Finish(*action);

    const Turn turn = m_turn;
    const std::shared_ptr<FTPSession> session = m_session;
    m_action.reset(); // while the sequence reports it, there is no action to abort
    const std::shared_ptr<FTPAction> next = sequence->ProcessAction(session->Status(), *action);
    if (turn.expired())
        return;
    if (next)
        return Start(next);

    m_action = action;
    m_sequence.reset();
    Finish(*sequence);
}

void FTPSocket::Finish(const FTPObject& operation)
{
    m_busy = false;
    m_session->Status().transferOffset = 0;
    m_session->Status().transferMax = 0;
    const FTPStatus status = m_session->Status();
    const bool isLogin = dynamic_cast<const LoginAction*>(&operation) != nullptr;

    const QPointer self(this);
    if (isLogin && operation.Failed()) {
        Disconnect();
        emit LoginFailed(operation.Failure());
    } else if (isLogin) {
        m_loggedIn = true;
        emit LoggedIn();
    } else if (operation.Failed()) {
        emit ProtocolError(operation.Failure());
    } else {
        operation.ReportSuccess(*this, status);
    }
    if (self)
        emit OperationCompleted(operation);
}

void FTPSocket::Abort(bool includingSequence)
{
    if (m_busy && includingSequence)
        m_sequence.reset();
    if (m_aborted)
        return;
    if (!m_busy || (m_sequence && !m_action))
        return emit AbortSuccess();

    NewTurn();
    m_aborted = std::exchange(m_action, nullptr);
    if (!m_session->Cancel())
        AbortCompleted();
}

void FTPSocket::AbortCompleted()
{
    const std::shared_ptr<FTPAction> aborted = std::exchange(m_aborted, nullptr);
    const bool goesOn = UsingSequence();
    m_busy = goesOn;

    const Turn turn = m_turn;
    emit AbortSuccess();
    if (!goesOn || turn.expired())
        return;
    aborted->Fail(FTPResponse::LocalFailure("The operation was aborted."));
    m_action = aborted;
    NextAction();
}

// A reply that is this late could be taken for the answer to anything, so even an abort ends the session.
void FTPSocket::TimesUp(const FTPCommand& command, const FTPResponse& reply)
{
    const bool aborting = m_aborted != nullptr;
    Disconnect();

    const QPointer self(this);
    if (aborting)
        emit AbortSuccess();
    if (self)
        emit TimedOut(command, reply);
}

void FTPSocket::UpdateFile()
{
    if (const auto download = std::dynamic_pointer_cast<DownloadAction>(m_action))
        emit FileUpdated(download->Info());
}

} // namespace quillory
