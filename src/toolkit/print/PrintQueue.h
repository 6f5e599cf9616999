// What the system's print service says of one of its queues, for the job that Qt hands over to it.
#pragma once

#include <QString>

#include <optional>

namespace quillory::PrintQueue {

// Why the queue `printer` ("name" or "name/instance") would not take a job now: it refuses jobs, or the print
// service does not know it or cannot be reached. Nothing when it would take one.
std::optional<QString> Refusal(const QString& printer);

// Why the job last handed to the print service on this thread did not reach its queue; nothing when it did.
// Qt hands a job over inside QPainter::end and keeps the answer to itself, but the answer stays the print
// library's last status on this thread. Ask Refusal before the job is painted: should Qt send nothing, the
// status read here is then Refusal's own, which was a success.
std::optional<QString> JobRefusal();

} // namespace quillory::PrintQueue
