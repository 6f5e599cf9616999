#include "shell/wProgressBar.h"

#include "platform/Yield.h"

#include <QApplication>
#include <QWindow>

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
    setWindowModality(Qt::ApplicationModal);
}

wProgressBar::~wProgressBar()
{
    hide();
    // The window that had the keyboard gets it back. It never lost it to this one, but Qt gives the
    // application no active window once a modal one has gone, and keys and the focus widget go nowhere then.
    if (m_active && m_active->isVisible() && !QApplication::activeWindow())
        QApplication::setActiveWindow(m_active);
}

void wProgressBar::Show()
{
    m_active = QApplication::activeWindow();
    constexpr std::chrono::milliseconds kLongestWaitForScreen{250};
    // Work without a window of its own, such as a save, is still the front window's: a click on that window
    // must not raise it over the window that shows how far the work has got.
    if (!parentWidget()) {
        create();
        if (QWindow* front = QGuiApplication::focusWindow(); front && front != windowHandle())
            windowHandle()->setTransientParent(front);
    }
    show();
    // The work may not yield for a while, and until the window is on the screen it cannot be painted.
    YieldUntil([this] { return windowHandle() && windowHandle()->isExposed(); }, kLongestWaitForScreen);
}

void wProgressBar::Update(int value)
{
    m_value = value == kNextStep ? m_value + 1 : value;
    const int minimum = ProgressBar1->minimum();
    const int maximum = ProgressBar1->maximum();
    ProgressBar1->setValue(maximum > minimum ? std::clamp(m_value, minimum, maximum) : m_value);
    Yield();
}

} // namespace quillory
