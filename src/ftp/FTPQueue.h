// Any number of operations as one piece of work for a connection.
#pragma once

#include "ftp/FTPAction.h"
#include "ftp/FTPOperations.h"

#include <QList>
#include <QString>

#include <memory>

namespace quillory {

// Make one with std::make_shared, fill it, and hand it to FTPSocket::Perform. It raises the events of its
// items itself, and goes on after an item that fails.
class FTPQueue : public FTPOperations, public FTPSequence {
public:
    FTPQueue() : FTPQueue("QUEUE") {}

    // Both append, also while the queue runs.
    void Perform(std::shared_ptr<FTPAction> action) override;
    void Perform(std::shared_ptr<FTPSequence> sequence) override;

    // The items that wait. A nested sequence counts until it has ended.
    int Count() const { return static_cast<int>(m_items.size()); }
    const FTPObject& Item(int index) const { return *m_items[index]; }

    // Oldest first. A nested folder operation that fails is in here twice: by its action and as a whole.
    const QList<FTPResponse>& Errors() const { return m_errors; }
    bool HasErrors() const { return !m_errors.isEmpty(); }

    // Drops the waiting items and the errors. An action that has already been handed out still runs.
    void Clear();

    // The connection's, after the last action that has finished.
    const QString& CurrentDirectory() const { return m_directory; }

    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;

protected:
    explicit FTPQueue(const QString& name) : FTPSequence(name) {}

private:
    std::shared_ptr<FTPAction> StartSequence(FTPStatus& status) override;
    std::shared_ptr<FTPAction> ActionCompleted(FTPStatus& status, const FTPAction& finished) override;
    std::shared_ptr<FTPAction> NextAction(FTPStatus& status, const FTPAction* finished);
    void HandleAction(const FTPAction& action, bool nested, const FTPStatus& status);
    void Report(const FTPObject& item, const FTPStatus& status);

    QList<std::shared_ptr<FTPObject>> m_items;
    std::shared_ptr<FTPSequence> m_running; // the nested sequence that the last action came from
    QList<FTPResponse> m_errors;
    QString m_directory;
};

} // namespace quillory
