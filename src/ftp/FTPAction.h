// The work that a connection runs: single actions, and sequences of them. Neither touches a socket.
#pragma once

#include "ftp/FTPCommand.h"
#include "ftp/FTPResponse.h"
#include "ftp/FTPStatus.h"

#include <QString>

#include <memory>
#include <optional>

namespace quillory {

class FTPOperations;

class FTPObject {
    Q_DISABLE_COPY_MOVE(FTPObject)

public:
    virtual ~FTPObject() = default;

    // The kind of work: "LOGIN", "LIST", "QUEUE" and so on.
    const QString& Name() const { return m_name; }

    bool Failed() const { return m_failure.has_value(); }
    const FTPResponse& Failure() const { return m_failure.value(); }
    void Fail(const FTPResponse& reply); // the first failure is the one that is kept

    // Raises the event that tells of this work's success.
    virtual void ReportSuccess(FTPOperations& /*events*/, const FTPStatus& /*status*/) const {}

protected:
    explicit FTPObject(QString name);

private:
    QString m_name;
    std::optional<FTPResponse> m_failure;
};

// A command to send, and what the user reads meanwhile.
struct FTPStep {
    FTPCommand command;
    QString progress = {};
};

using NextStep = std::optional<FTPStep>;

// Hands out the commands of one operation and judges the final reply to each. It runs once.
class FTPAction : public FTPObject {
public:
    // The first step; none to wait for the server to speak. Throws Error when the action cannot begin.
    NextStep GetCommand(FTPStatus& status);

    // The step after this reply; none when the action has ended.
    NextStep ProcessResponse(FTPStatus& status, const FTPResponse& reply);

    const QString& Task() const { return m_task; } // the title of its progress
    const FTPCommand& LastCommand() const { return m_command; }
    const FTPResponse& LastResponse() const { return m_response; }

protected:
    FTPAction(QString name, QString task);

    virtual NextStep SendCommand(FTPStatus& status) = 0;

    // `reply` answers LastCommand(). If it is a local failure, the action has already been marked as failed.
    virtual NextStep GotResponse(FTPStatus& status, const FTPResponse& reply) = 0;

    // Whether the last reply has this code. If not, the action has failed with it.
    bool Expect(int code);

private:
    NextStep Remember(NextStep step);

    QString m_task;
    FTPCommand m_command;
    FTPResponse m_response;
};

// Hands out one action after another.
class FTPSequence : public FTPObject {
public:
    // The first action, and the one after `finished`; null when there is none.
    std::shared_ptr<FTPAction> GetAction(FTPStatus& status);
    std::shared_ptr<FTPAction> ProcessAction(FTPStatus& status, const FTPAction& finished);

    bool HasStarted() const { return m_started; }
    const std::shared_ptr<FTPAction>& LastAction() const { return m_action; }

protected:
    using FTPObject::FTPObject;

    virtual std::shared_ptr<FTPAction> StartSequence(FTPStatus& status) = 0;
    virtual std::shared_ptr<FTPAction> ActionCompleted(FTPStatus& status, const FTPAction& finished) = 0;

private:
    std::shared_ptr<FTPAction> m_action;
    bool m_started = false;
};

} // namespace quillory
