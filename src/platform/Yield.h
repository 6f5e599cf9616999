// Keeps the windows painted during long work.
#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

namespace quillory {

// Call once per pass of a long loop. It lets windows repaint at most every 50 ms and delivers no user input
// and no network data. Not for use while painting or comparing, in constructors or in socket handlers.
void Yield();

// Whether a long loop is letting the windows repaint at this moment: its work is not done, and timers that
// fire now must leave the program as it is.
bool IsYielding();

// As Yield, at once whenever the last one was, and again until `ready` holds or `longest` has passed: for a
// window that must be on the screen before the work that it shows begins.
void YieldUntil(const std::function<bool()>& ready, std::chrono::milliseconds longest);

// The least time between two repaints, 50 ms unless a test wants to see every pass. Returns the one before.
std::chrono::milliseconds SetYieldInterval(std::chrono::milliseconds interval);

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
