#include "shell/dPromptUserSheet.h"

#include "model/db/Variables.h"
#include "platform/Text.h"
#include "toolkit/Pictures.h"

namespace quillory {

dPromptUserSheet::dPromptUserSheet(QWidget* parent) : Dialog({}, {445, 135}, parent)
{
    stMessage = Add<MultiLineLabel>("stMessage", {91, 13, 335, 54}, Lock::TopBottom,
                                    "Do you want to save changes to this document before closing?");
    Add<QLabel>("Canvas1", {15, 13, 64, 64}, Lock::None)->setPixmap(Pictures::logo());
    cbDontShowAgain = Add<QCheckBox>("cbDontShowAgain", {91, 71, 335, 17}, Lock::Bottom, "Don't show again");
    bAction = AddButton("bAction", {346, 95, 80, 20}, "Save", Action::Action);
    bCancel = AddButton("bCancel", {254, 95, 80, 20}, "Cancel", Action::Cancel);
    bAlternate = AddButton("bAlternate", {91, 95, 100, 20}, "Don't Save", Action::Alternate);

    QFont bold = SystemFont();
    bold.setBold(true);
    stMessage->setFont(bold);
    cbDontShowAgain->setFont(SmallFont());
    cbDontShowAgain->hide();
    bAction->setDefault(true);
    SetCancelButton(bCancel);
}

void dPromptUserSheet::setVisible(bool visible)
{
    const int missing = stMessage->heightForWidth(stMessage->width()) - stMessage->height();
    if (visible && missing > 0)
        setFixedHeight(height() + missing);
    Dialog::setVisible(visible);
}

QPushButton* dPromptUserSheet::AddButton(const QString& name, Frame frame, const QString& caption,
                                         Action action)
{
    auto* button = Add<QPushButton>(name, frame, Lock::Bottom, caption);
    connect(button, &QPushButton::clicked, this, [this, action] {
        myAction = action;
        done(action == Action::Cancel ? Rejected : Accepted);
    });
    return button;
}

bool QuilloryGlobals::MsgWarning(const QString& message, QWidget* parent, Database& db,
                                 const QString& variable, const QString& captions)
{
    const bool asks = !captions.isEmpty();
    dPromptUserSheet sheet(parent);
    sheet.stMessage->setText(WithBreaksInLongWords(message));
    sheet.bAction->setText(asks ? NthField(captions, ",", 1) : "OK");
    sheet.bCancel->setText(NthField(captions, ",", 2));
    sheet.bCancel->setVisible(asks);
    sheet.bAlternate->hide();
    sheet.cbDontShowAgain->setText(asks ? "Always Save. Don't show this dialog again."
                                        : "Don't Show Warning Again");
    sheet.cbDontShowAgain->show();

    sheet.exec();
    const bool ticked = sheet.cbDontShowAgain->isChecked();
    const bool changed = DatabaseGlobals::GetVariableBool(db, variable, false) != ticked;
    DatabaseGlobals::SetVariableBool(db, variable, ticked);
    return changed;
}

void QuilloryGlobals::PositionWindowsButtons(QWidget* first, QWidget* second)
{
    const int firstLeft = ControlOf(first)->Left();
    ControlOf(first)->SetLeft(ControlOf(second)->Left());
    ControlOf(second)->SetLeft(firstLeft);
}

} // namespace quillory
