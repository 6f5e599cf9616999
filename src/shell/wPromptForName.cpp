#include "shell/wPromptForName.h"

#include <QKeyEvent>

namespace quillory {

wPromptForName::wPromptForName(QWidget* parent) : Dialog("Save", {200, 113}, parent)
{
    efName = Add<QLineEdit>("efName", {20, 39, 160, 22}, Lock::None);
    stCaption = Add<Label>("stCaption", {20, 14, 160, 20}, Lock::None, "Save Set As:");
    auto* bAction = Add<QPushButton>("bAction", {110, 71, 70, 22}, Lock::None, "Save");
    auto* bCancel = Add<QPushButton>("bCancel", {28, 71, 70, 22}, Lock::None, "Cancel");

    efName->setFocus();
    bAction->setDefault(true);
    connect(bAction, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, [this] { save = true; });
}

std::optional<QString> wPromptForName::Ask(QWidget* parent, const QString& caption, const QString& proposal)
{
    wPromptForName prompt(parent);
    prompt.stCaption->setText(caption);
    prompt.efName->setText(proposal);
    prompt.efName->selectAll();
    prompt.exec();
    return prompt.save ? std::optional(prompt.efName->text()) : std::nullopt;
}

void wPromptForName::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Cancel))
        Dialog::keyPressEvent(event);
}

} // namespace quillory
