#include "ftp/FTPAction.h"

#include <utility>

namespace quillory {

FTPObject::FTPObject(QString name) : m_name(std::move(name)) {}

void FTPObject::Fail(const FTPResponse& reply)
{
    if (!m_failure)
        m_failure = reply;
}

FTPAction::FTPAction(QString name, QString task) : FTPObject(std::move(name)), m_task(std::move(task)) {}

NextStep FTPAction::GetCommand(FTPStatus& status)
{
    return Remember(SendCommand(status));
}

NextStep FTPAction::ProcessResponse(FTPStatus& status, const FTPResponse& reply)
{
    m_response = reply;
    if (reply.IsLocalFailure())
        Fail(reply);
    return Remember(GotResponse(status, reply));
}

bool FTPAction::Expect(int code)
{
    if (m_response.code != code)
        Fail(m_response);
    return m_response.code == code;
}

NextStep FTPAction::Remember(NextStep step)
{
    if (step)
        m_command = step->command;
    return step;
}

std::shared_ptr<FTPAction> FTPSequence::GetAction(FTPStatus& status)
{
    m_started = true;
    return m_action = StartSequence(status);
}

std::shared_ptr<FTPAction> FTPSequence::ProcessAction(FTPStatus& status, const FTPAction& finished)
{
    std::shared_ptr<FTPAction> next = ActionCompleted(status, finished);
    if (next)
        m_action = next;
    return next;
}

} // namespace quillory
