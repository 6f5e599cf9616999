#include "ftp/FTPQueue.h"

#include <utility>

namespace quillory {

void FTPQueue::Perform(std::shared_ptr<FTPAction> action)
{
    if (action)
        m_items.append(std::move(action));
}

void FTPQueue::Perform(std::shared_ptr<FTPSequence> sequence)
{
    if (sequence)
        m_items.append(std::move(sequence));
}

void FTPQueue::Clear()
{
    m_items.clear();
    m_errors.clear();
}

void FTPQueue::ReportSuccess(FTPOperations& events, const FTPStatus&) const
{
    emit events.QueueCompleted(*this);
}

std::shared_ptr<FTPAction> FTPQueue::StartSequence(FTPStatus& status)
{
    m_running.reset();
    return NextAction(status, nullptr);
}

std::shared_ptr<FTPAction> FTPQueue::ActionCompleted(FTPStatus& status, const FTPAction& finished)
{
    return NextAction(status, &finished);
}

std::shared_ptr<FTPAction> FTPQueue::NextAction(FTPStatus& status, const FTPAction* finished)
{
    m_directory = status.currentDirectory;
    std::shared_ptr<FTPSequence> source = std::exchange(m_running, nullptr);

    // The report of the last item may append more.
    if (finished && m_items.isEmpty())
        HandleAction(*std::exchange(finished, nullptr), source != nullptr, status);

    std::shared_ptr<FTPAction> next;
    while (!next && !m_items.isEmpty()) {
        const std::shared_ptr<FTPObject> item = m_items.first();
        const auto sequence = std::dynamic_pointer_cast<FTPSequence>(item);
        if (!sequence)
            next = std::static_pointer_cast<FTPAction>(item);
        else if (finished && sequence == source)
            next = sequence->ProcessAction(status, *finished);
        else
            next = sequence->GetAction(status);

        if (sequence && next)
            m_running = sequence;
        else
            m_items.removeOne(item); // a handler may have cleared the queue meanwhile

        if (finished)
            HandleAction(*std::exchange(finished, nullptr), source != nullptr, status);
        if (!next) {
            Report(*sequence, status);
            emit OperationCompleted(*sequence);
        }
    }
    return next;
}

void FTPQueue::HandleAction(const FTPAction& action, bool nested, const FTPStatus& status)
{
    // A nested sequence tells of its own successes, but a failure concerns every level.
    if (action.Failed()) {
        Report(action, status);
    } else if (!nested) {
        Report(action, status);
        emit OperationCompleted(action);
    }
}

void FTPQueue::Report(const FTPObject& item, const FTPStatus& status)
{
    if (item.Failed()) {
        m_errors << item.Failure();
        emit ProtocolError(item.Failure());
    } else {
        item.ReportSuccess(*this, status);
    }
}

} // namespace quillory
