#include "support/ScriptedUser.h"

namespace quillory {

ScriptedUser::ScriptedUser() : m_previous(SetUserInterface(this)) {}

ScriptedUser::~ScriptedUser()
{
    SetUserInterface(m_previous);
}

Answer ScriptedUser::Ask(const Question& question, QObject*)
{
    messages << question.message;
    questions << question;
    if (question.cancel.isEmpty() && question.alternate.isEmpty())
        return Answer::Action;
    return answers.isEmpty() ? Answer::Cancel : answers.dequeue();
}

std::optional<FileChoice> ScriptedUser::ChooseFile(const FileRequest& request, QObject*)
{
    fileRequests << request;
    return files.isEmpty() ? std::nullopt : std::optional(files.dequeue());
}

std::unique_ptr<Progress> ScriptedUser::ShowProgress(const QString& caption, int, QObject*)
{
    progressCaptions << caption;
    return std::make_unique<Progress>();
}

} // namespace quillory
