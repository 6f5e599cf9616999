#include "webstyles/wEditReport.h"

namespace quillory {

wEditReport::wEditReport(QWidget* parent) : Dialog("Edit Report Attributes", {348, 189}, parent)
{
    const Locks corner = Lock::Right | Lock::Bottom;
    // clang-format off
    labels[0]     = Add<Label>      ("Label0",    {  8,  15, 112, 20}, Lock::None, "Name", Qt::AlignRight);
    labels[1]     = Add<Label>      ("Label1",    {  8,  45, 112, 20}, Lock::None, "Display Name", Qt::AlignRight);
    efName        = Add<QLineEdit>  ("efName",    {128,  14, 200, 22}, Lock::LeftRight);
    efWebName     = Add<QLineEdit>  ("efWebName", {128,  44, 200, 22}, Lock::LeftRight);
    auto* bOK     = Add<QPushButton>("bOK",       {248, 149,  80, 20}, corner, "OK");
    auto* bCancel = Add<QPushButton>("bCancel",   {156, 149,  80, 20}, corner, "Cancel");
    // clang-format on

    const QString help = "This field shows up on printed reports and web reports";
    labels[1]->setToolTip(help);
    efWebName->setToolTip(help);
    // Its callers make it smaller, but no smaller than this, where the fields and buttons still fit.
    SetResizable({300, 125});

    bOK->setDefault(true);
    connect(bOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace quillory
