// Keeps the windows painted during long work, and keeps what the user does meanwhile from reaching them.
#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

class QEvent;

namespace quillory {

// Call once per pass of a long loop. It lets windows repaint and timers run at most every 50 ms, and delivers
// no user input and no network data. Not for use while painting or comparing, in constructors or in socket
// handlers.
void Yield();

// Whether a long loop is letting the windows repaint at this moment: its work is not done, and timers that
// fire now must leave the program as it is.
bool IsYielding();

// Whether what the user types and clicks at this moment is thrown away as what was left over from long work.
// A dialog that waits in an event loop of its own takes it even then.
bool IsDiscardingInput();

// As Yield, at once whenever the last one was, and again until `ready` holds or `longest` has passed: for a
// window that must be on the screen before the work that it shows begins.
void YieldUntil(const std::function<bool()>& ready, std::chrono::milliseconds longest);

// The application object's handling of one event, for as long as it lives. The handling of an event that
// the event loop delivers is the work that keeps the loop away from the user, whether it yields or not. Once
// it has done so for the type-ahead time, what the user types and clicks is thrown away, with what came since
// the work began, and so is a request to close a window: it would otherwise act only once the work has ended,
// when the user has long stopped expecting it. Work that ends sooner takes it then. Yield throws it away
// while the work goes on, and the end of the work throws away what is still queued, before anything else is
// delivered. A dialog that waits in an event loop of its own takes its input, but not what the work kept
// waiting before the dialog's loop began, wherever the dialog was opened; the work goes on from there once
// the dialog has its answer.
class EventHandling {
    Q_DISABLE_COPY_MOVE(EventHandling)

public:
    EventHandling();
    ~EventHandling();

    // Whether the event that it handles is input that the work kept waiting, which is then not delivered.
    bool ThrowsAway(QEvent& event) const;

private:
    bool m_outermost;
    bool m_throwsInputAway = false;
};

// The least time between two repaints, 50 ms unless a test wants to see every pass. Returns the one before.
std::chrono::milliseconds SetYieldInterval(std::chrono::milliseconds interval);

// How long work runs before what the user does meanwhile is thrown away, half a second unless a test wants
// another. Returns the one before.
std::chrono::milliseconds SetTypeAheadTime(std::chrono::milliseconds time);

// For as long as it lives, Yield calls `show` just before it lets the windows repaint. A loop can so keep a
// figure up to date at every pass and have it drawn as it stands, without the cost of showing it every time.
class WhenYielding {
    Q_DISABLE_COPY_MOVE(WhenYielding)

public:
    explicit WhenYielding(std::function<void()> show);
    ~WhenYielding();

private:
    std::function<void()> m_show;
};

} // namespace quillory
