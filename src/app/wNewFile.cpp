#include "app/wNewFile.h"

#include "toolkit/Controls.h"
#include "toolkit/Listbox.h"
#include "toolkit/Pictures.h"

namespace quillory {

wNewFile::wNewFile() : Dialog("New File", {324, 300})
{
    auto* lb = Add<Listbox>("lb", {20, 46, 284, 202}, Lock::All);
    Add<Label>("StaticText1", {17, 14, 263, 20}, Lock::None, "Select a template for a new file:");
    auto* bOK = Add<QPushButton>("bOK", {224, 260, 80, 20}, Lock::Right | Lock::Bottom, "Create");
    auto* bCancel = Add<QPushButton>("bCancel", {132, 260, 80, 20}, Lock::Right | Lock::Bottom, "Cancel");
    auto* bCancel1 = Add<QPushButton>("bCancel1", {20, 260, 80, 20}, Lock::Left | Lock::Bottom, "Open...");

    lb->SetColumnCount(2);
    lb->SetColumnWidths("28,");
    lb->SetRowHeight(25);
    lb->setShowGrid(false);
    lb->SetRowPicture(lb->AddRow({"", "Baseball"}), Pictures::baseball_20x20());
    lb->SetRowPicture(lb->AddRow({"", "Basketball"}), Pictures::basketball_20x20());
    lb->SetRowPicture(lb->AddRow({"", "Soccer"}), Pictures::soccerball_20x20());

    connect(lb, &Listbox::Change, this, [=] { bOK->setEnabled(lb->ListIndex() >= 0); });
    connect(lb, &Listbox::DoubleClick, bOK, &QPushButton::click);
    connect(bOK, &QPushButton::clicked, this, [this, lb] { Finish(lb->ListIndex() + 1); });
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bCancel1, &QPushButton::clicked, this, [this] { Finish(kOpen); });

    HideCloseBox();
    bOK->setDefault(true);
    lb->SetListIndex(0);
    lb->setFocus();
}

void wNewFile::Finish(int selection)
{
    SportSelection = selection;
    accept();
}

} // namespace quillory
