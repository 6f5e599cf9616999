// The sheet for warnings and questions that the user may switch off.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"

#include <QCheckBox>

namespace quillory {

class Database;

// Set the texts, show or hide the buttons and the check box, exec(), and read `myAction` and the box.
class dPromptUserSheet : public Dialog {
    Q_OBJECT

public:
    enum class Action { None = 0, Action = 1, Cancel = 2, Alternate = 3 };

    explicit dPromptUserSheet(QWidget* parent);

    // Grows downwards first, if the message needs it.
    void setVisible(bool visible) override;

    Label* stMessage;
    QCheckBox* cbDontShowAgain; // hidden
    QPushButton* bAction;
    QPushButton* bCancel;
    QPushButton* bAlternate;
    Action myAction = Action::None;

private:
    QPushButton* AddButton(const QString& name, Frame frame, const QString& caption, Action action);
};

namespace QuilloryGlobals {

// Shows the sheet and stores its check box in a boolean variable, which the caller reads before the next
// time. Without captions it has an OK button; else they are "action,cancel". Returns whether the stored
// choice changed, which the caller makes a change of the document.
[[nodiscard]] bool MsgWarning(const QString& message, QWidget* parent, Database& db, const QString& variable,
                              const QString& captions = {});

// Exchanges the places of two buttons that stand side by side in a holder, for systems that put OK first.
void PositionWindowsButtons(QWidget* first, QWidget* second);

} // namespace QuilloryGlobals

} // namespace quillory
