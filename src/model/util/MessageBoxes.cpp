#include "model/util/MessageBoxes.h"

namespace quillory::QuilloryGlobals {

Answer MsgBoxZk(const QString& message, QObject* parent, MessageKind kind, const QString& explanation,
                const QString& captions, Answer defaultAnswer)
{
    Question question{.message = message, .explanation = explanation, .defaultAnswer = defaultAnswer};
    QStringList buttons = {"OK"};
    switch (kind) {
    case MessageKind::Ok:
        break;
    case MessageKind::Save:
        buttons = {"Save", "Cancel", "Don't Save"};
        question.icon = Question::Icon::Caution;
        if (explanation.isEmpty())
            question.explanation = "If you don't save, your changes will be lost. ";
        break;
    case MessageKind::YesNo:
        buttons = {"Yes", "No"};
        break;
    case MessageKind::OkCancel:
        buttons = {"OK", "Cancel"};
        break;
    case MessageKind::Custom:
        buttons = captions.split(u',');
        question.icon = Question::Icon::Caution;
        break;
    }
    question.action = buttons.value(0);
    question.cancel = buttons.value(1);
    question.alternate = buttons.value(2);
    return User().Ask(question, parent);
}

void MsgBoxZk(const QString& message, QObject* parent, const QString& explanation)
{
    MsgBoxZk(message, parent, MessageKind::Ok, explanation);
}

bool ConfirmDelete(const QString& what, QObject* parent)
{
    return MsgBoxZk("Are you sure you want to delete the selected " + what + "?", parent, MessageKind::Custom,
                    "This action cannot be undone.", "Delete,Cancel") == Answer::Action;
}

} // namespace quillory::QuilloryGlobals
