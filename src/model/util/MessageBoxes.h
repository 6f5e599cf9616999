// The program's questions and notes, each with one of a few fixed sets of buttons.
#pragma once

#include "platform/UserInterface.h"

namespace quillory {

enum class MessageKind {
    Ok = 0,
    Save = 1, // Save, Cancel, Don't Save
    YesNo = 2,
    OkCancel = 3,
    Custom = 4, // "action,cancel" or "action,cancel,alternate", from the captions
};

namespace QuilloryGlobals {

// With a `parent`, any widget of a window, the box is a sheet on that window.
Answer MsgBoxZk(const QString& message, QObject* parent, MessageKind kind, const QString& explanation = {},
                const QString& captions = {}, Answer defaultAnswer = Answer::Action);
void MsgBoxZk(const QString& message, QObject* parent, const QString& explanation = {});

// Asks whether "the selected <what>" is to be deleted.
bool ConfirmDelete(const QString& what, QObject* parent);

} // namespace QuilloryGlobals

} // namespace quillory
