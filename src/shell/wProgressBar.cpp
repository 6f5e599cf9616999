#include "shell/wProgressBar.h"

#include "platform/Yield.h"

#include <algorithm>

namespace quillory {

wProgressBar::wProgressBar(QWidget* parent) : Dialog({}, {330, 68}, parent)
{
    ProgressBar1 = Add<QProgressBar>("ProgressBar1", {20, 28, 290, 20}, Lock::LeftRight);
    action =
        Add<Label>("action", {20, 6, 290, 20}, Lock::LeftRight, "Saving...", Qt::AlignLeft, kSmallTextSize);

    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximum(0);
    ProgressBar1->setValue(0);
    HideCloseBox();
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The work lets no input through anyway. Modal, this window would make Qt miss the focus that returns to
    // the document from a file dialog.
    setWindowModality(Qt::NonModal);
}

void wProgressBar::Show()
{
    show();
    Yield();
}

void wProgressBar::Update(int value)
{
    const int wanted = value == kNextStep ? ProgressBar1->value() + 1 : value;
    ProgressBar1->setValue(std::min(wanted, ProgressBar1->maximum()));
    Yield();
}

} // namespace quillory
