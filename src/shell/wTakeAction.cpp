#include "shell/wTakeAction.h"

#include "toolkit/Controls.h"

namespace quillory {

wTakeAction::wTakeAction(QWidget* parent) : Dialog("Quillory", {354, 187}, parent)
{
    Add<Label>("StaticText1", {20, 14, 235, 20}, Lock::None, "Import Quillory File:");
    rbOption = {Add<QRadioButton>("rbOption0", {45, 46, 210, 20}, Lock::None, "2.x Quillory File"),
                Add<QRadioButton>("rbOption1", {45, 78, 210, 20}, Lock::None, "3.x Quillory File")};
    auto* bOK = Add<QPushButton>("bOK", {254, 147, 80, 20}, Lock::None, "OK");
    auto* bQuit = Add<QPushButton>("bQuit", {164, 147, 80, 20}, Lock::None, "Cancel");
    cbCheck = Add<QCheckBox>("cbCheck", {45, 115, 210, 20}, Lock::None, "Erase Current File Contents");

    rbOption[1]->setChecked(true);
    rbOption[1]->setFocus();
    cbCheck->setFont(SmallFont());
    bOK->setDefault(true);
    connect(bOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bQuit, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, [this] { SelectedOK = true; });
}

} // namespace quillory
