#include "platform/Yield.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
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
QElapsedTimer sinceLast; // the windows were last let repaint
bool yielding = false;
int discardedBelow = -1; // input is thrown away in event loops up to this level; -1 while it is taken
// Events that a yield or a pass that throws input away delivers in event loops up to this level are part of
// the work that runs there.
int withinWorkBelow = -1;

// The work of an event that an event loop delivered, since the loop last had it.
struct Work {
    int loopLevel;
    QElapsedTimer away;
    // How long it had kept the user waiting when a loop that it waits on, as a dialog's, went to wait for the
    // user. What comes after that has kept no one waiting, however long the user took to answer.
    std::optional<qint64> awayWhenWaiting = {};

    qint64 KeptWaiting() const { return awayWhenWaiting.value_or(away.elapsed()); }
};

// One for each event loop whose event is being handled, innermost last.
std::vector<Work>& Works()
{
    static std::vector<Work> works;
    return works;
}

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

// How long the work that runs in this event loop has kept it away from the user; none outside of any event,
// as in a test.
std::chrono::milliseconds AgeOfWork()
{
    const std::vector<Work>& works = Works();
    if (works.empty() || works.back().loopLevel != LoopLevel())
        return {};
    return std::chrono::milliseconds(works.back().away.elapsed());
}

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

// Whether the event is what the user did, which is then lost, as it is to a window under a modal dialog.
bool ThrowAway(QEvent& event)
{
    if (event.type() == QEvent::Close) {
        // A close asked for by the window system is refused. Qt sends a top-level widget's own close() the
        // same way, so no top-level window may be closed by the program while work yields either; what is
        // sent to a child is let through.
        if (!event.spontaneous())
            return false;
        event.ignore();
        return true;
    }
    if (!IsInput(event.type()))
        return false;
    if (event.type() == QEvent::ShortcutOverride)
        event.accept(); // so that no shortcut takes the key either
    return true;
}

// Treats every window as one under a modal dialog: what the user does to it is lost, and it stays open.
class InputDiscarder final : public QObject {
    Q_DISABLE_COPY_MOVE(InputDiscarder)

public:
    InputDiscarder() : m_loopLevel(LoopLevel()), m_before(std::exchange(discardedBelow, m_loopLevel))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputDiscarder() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        discardedBelow = m_before;
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // A dialog that a timer opened, waiting in a loop of its own, is the user's to answer.
        if (LoopLevel() > m_loopLevel)
            return false;
        return ThrowAway(*event);
    }

private:
    int m_loopLevel;
    int m_before;
};

// What the user has done waits while the work is young: work that ends within a moment has made no one wait,
// and what came meanwhile is taken then. From then on it is thrown away, with what waited, which would
// otherwise act once the work is over.
bool ThrowsInputAway()
{
    return AgeOfWork() >= typeAhead;
}

// Repaints and runs timers, once and then until `ready` holds.
void RunEvents(bool throwInputAway, const std::function<bool()>& ready = {},
               const QDeadlineTimer& deadline = {})
{
    const QScopedValueRollback guard(yielding, true);
    const QScopedValueRollback within(withinWorkBelow, LoopLevel());
    QEventLoop::ProcessEventsFlags delivered = kDelivered;
    std::optional<InputDiscarder> discarder;
    if (throwInputAway)
        discarder.emplace();
    else
        delivered |= QEventLoop::ExcludeUserInputEvents;
    ShowFigures();
    QCoreApplication::processEvents(delivered);
    while (ready && !ready() && !deadline.hasExpired())
        QCoreApplication::processEvents(delivered | QEventLoop::WaitForMoreEvents);
    sinceLast.start();
}

// Whether an event delivered now is handled by work of its own, not as part of the work of one that an outer
// event loop delivered or of the work that yields.
bool IsOutermost(int loopLevel)
{
    const std::vector<Work>& works = Works();
    return loopLevel > withinWorkBelow && (works.empty() || works.back().loopLevel < loopLevel);
}

// Other threads keep no one waiting.
bool IsUsersThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// A loop that a work waits on, such as a dialog's, goes to wait for the user: from then on the work keeps no
// one waiting. The events that end the wait come only after this, whichever event dispatcher runs.
void WatchTheLoopsThatWait()
{
    static QPointer<QAbstractEventDispatcher> watched;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == watched)
        return;
    watched = dispatcher;
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
        [] {
            std::vector<Work>& works = Works();
            if (works.empty() || LoopLevel() <= works.back().loopLevel)
                return; // the work itself waits, as a yield does for a window to show
            Work& work = works.back();
            if (!work.awayWhenWaiting)
                work.awayWhenWaiting = work.away.elapsed();
        },
        Qt::DirectConnection);
}

} // namespace

void Yield()
{
    if (yielding || !QCoreApplication::instance())
        return;
    if (!sinceLast.isValid() || sinceLast.elapsed() >= interval.count())
        RunEvents(ThrowsInputAway());
}

void YieldUntil(const std::function<bool()>& ready, std::chrono::milliseconds longest)
{
    if (yielding || !QCoreApplication::instance())
        return;
    const QDeadlineTimer deadline(longest);
    QTimer wake; // so that the wait for events ends in time
    wake.start(longest);
    RunEvents(ThrowsInputAway(), ready, deadline);
}

EventHandling::EventHandling() : m_outermost(IsUsersThread() && IsOutermost(LoopLevel()))
{
    if (!m_outermost)
        return;
    WatchTheLoopsThatWait();
    std::vector<Work>& works = Works();
    // The first event of a dialog's loop, once the work that opened the dialog has kept the user waiting:
    // what came meanwhile was meant for the work's window, not for the dialog, wherever the dialog is opened.
    m_throwsInputAway = !works.empty() && works.back().KeptWaiting() >= typeAhead.count();
    if (m_throwsInputAway)
        RunEvents(true);
    works.push_back({LoopLevel(), {}});
    works.back().away.start();
}

bool EventHandling::ThrowsAway(QEvent& event) const
{
    return m_throwsInputAway && ThrowAway(event);
}

EventHandling::~EventHandling()
{
    if (!m_outermost)
        return;
    std::vector<Work>& works = Works();
    const bool keptWaiting = works.back().KeptWaiting() >= typeAhead.count();
    works.pop_back();
    // What the user did meanwhile waits in the window system's queue, behind the work.
    if (keptWaiting)
        RunEvents(true);
    // The work that waits for this event loop, as for a dialog's answer, goes on from now.
    if (!works.empty()) {
        works.back().away.start();
        works.back().awayWhenWaiting.reset();
    }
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
