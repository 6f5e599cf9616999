#include "platform/Yield.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace quillory {
namespace {

constexpr QEventLoop::ProcessEventsFlags kDelivered = QEventLoop::ExcludeSocketNotifiers;

std::chrono::milliseconds interval{50};
// A save of a small team takes a few tenths of a second, and one who types on after Ctrl+S means every key.
std::chrono::milliseconds typeAhead{500};
QElapsedTimer sinceLast;  // the windows were last let repaint
QElapsedTimer sinceBegun; // the work that yields now
bool yielding = false;
bool underWay = false;   // work has called Yield since the event loop last ran on its own
bool discarding = false; // and has thrown input away since the last time that it did so at once
bool endAwaited = false; // a call waits for the event loop to run on its own again
int discardedBelow = -1; // input is thrown away in event loops up to this level; -1 while it is taken

std::vector<const std::function<void()>*>& Shown()
{
    static std::vector<const std::function<void()>*> shown;
    return shown;
}

void ShowFigures()
{
    for (const std::function<void()>* show : Shown())
        (*show)();
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Treats every window as one under a modal dialog: what the user does to it is lost, and it stays open.
class InputDiscarder final : public QObject {
    Q_DISABLE_COPY_MOVE(InputDiscarder)

public:
    InputDiscarder() : m_loopLevel(QThread::currentThread()->loopLevel())
    {
        QCoreApplication::instance()->installEventFilter(this);
        discardedBelow = m_loopLevel;
    }
    ~InputDiscarder() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        discardedBelow = -1;
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // A dialog that a timer opened, waiting in a loop of its own, is the user's to answer.
        if (QThread::currentThread()->loopLevel() > m_loopLevel)
            return false;
        if (event->type() == QEvent::Close) {
            // A close asked for by the window system is refused. Qt sends a top-level widget's own close()
            // the same way, so no top-level window may be closed by the program while work yields either;
            // what is sent to a child is let through.
            if (!event->spontaneous())
                return false;
            event->ignore();
            return true;
        }
        if (!IsInput(event->type()))
            return false;
        if (event->type() == QEvent::ShortcutOverride)
            event->accept(); // so that no shortcut takes the key either
        return true;
    }

private:
    int m_loopLevel;
};

void AwaitTheEnd();

// What the user has done waits while the work is young: work that ends within a moment has made no one wait,
// and what came meanwhile is taken then. From then on it is thrown away, with what waited, which would
// otherwise act once the work is over.
bool ThrowsInputAway()
{
    return sinceBegun.elapsed() >= typeAhead.count();
}

// Repaints and runs timers, once and then until `ready` holds.
void RunEvents(bool throwInputAway, const std::function<bool()>& ready = {},
               const QDeadlineTimer& deadline = {})
{
    const QScopedValueRollback guard(yielding, true);
    QEventLoop::ProcessEventsFlags delivered = kDelivered;
    std::optional<InputDiscarder> discarder;
    if (throwInputAway) {
        discarder.emplace();
        discarding = true;
    } else {
        delivered |= QEventLoop::ExcludeUserInputEvents;
    }
    ShowFigures();
    QCoreApplication::processEvents(delivered);
    while (ready && !ready() && !deadline.hasExpired())
        QCoreApplication::processEvents(delivered | QEventLoop::WaitForMoreEvents);
    sinceLast.start();
    AwaitTheEnd();
}

// The first call that the event loop makes outside a yield comes after the work, or in a dialog that the work
// waits for. Input that came after the last yield is still queued then.
void AwaitTheEnd()
{
    if (std::exchange(endAwaited, true))
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        endAwaited = false;
        if (yielding)
            return; // the yield awaits it again
        DiscardInputOfLongWork();
        underWay = false;
    });
}

void BeginWork()
{
    if (std::exchange(underWay, true))
        return;
    sinceBegun.start();
    AwaitTheEnd();
}

} // namespace

void Yield()
{
    if (yielding || !QCoreApplication::instance())
        return;
    BeginWork();
    if (!sinceLast.isValid() || sinceLast.elapsed() >= interval.count())
        RunEvents(ThrowsInputAway());
}

void YieldUntil(const std::function<bool()>& ready, std::chrono::milliseconds longest)
{
    if (yielding || !QCoreApplication::instance())
        return;
    BeginWork();
    const QDeadlineTimer deadline(longest);
    QTimer wake; // so that the wait for events ends in time
    wake.start(longest);
    RunEvents(ThrowsInputAway(), ready, deadline);
}

void DiscardInputOfLongWork()
{
    if (!discarding || yielding)
        return;
    RunEvents(true);
    discarding = false;
}

bool IsYielding()
{
    return yielding;
}

bool IsDiscardingInput()
{
    return discardedBelow >= 0 && QThread::currentThread()->loopLevel() <= discardedBelow;
}

std::chrono::milliseconds SetYieldInterval(std::chrono::milliseconds newInterval)
{
    return std::exchange(interval, newInterval);
}

std::chrono::milliseconds SetTypeAheadTime(std::chrono::milliseconds time)
{
    return std::exchange(typeAhead, time);
}

WhenYielding::WhenYielding(std::function<void()> show) : m_show(std::move(show))
{
    Shown().push_back(&m_show);
}

WhenYielding::~WhenYielding()
{
    std::erase(Shown(), &m_show);
}

} // namespace quillory
