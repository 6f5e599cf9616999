#include "platform/Command.h"

#include "platform/Error.h"
#include "platform/UserInterface.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

namespace quillory {
namespace {

std::vector<PendingEdit*> pendingEdits;

} // namespace

bool Guarded(const std::function<void()>& work) noexcept
{
    try {
        work();
        return true;
    } catch (const Error& error) {
        MsgBox(error.Message());
    } catch (...) {
        MsgBox("Quillory has encountered a problem and must now shut down. If this problem is reproducible "
               "please report this by submitting a bug report.");
        User().RequestQuit();
    }
    return false;
}

bool RunCommand(const std::function<void()>& command) noexcept
{
    PendingEdit::CommitAll();
    return Guarded(command);
}

PendingEdit::PendingEdit(std::function<void()> commit) : m_commit(std::move(commit))
{
    pendingEdits.push_back(this);
}

PendingEdit::~PendingEdit()
{
    std::erase(pendingEdits, this);
}

void PendingEdit::CommitAll()
{
    // Committing an edit is a command too, and must not commit itself again.
    static bool committing = false;
    if (committing)
        return;
    const QScopedValueRollback guard(committing, true);

    for (PendingEdit* edit : std::vector(pendingEdits)) {
        if (std::ranges::find(pendingEdits, edit) != pendingEdits.end())
            Guarded(std::function(edit->m_commit)); // a copy, since the edit may end itself
    }
}

} // namespace quillory
