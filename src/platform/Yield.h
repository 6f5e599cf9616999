// Keeps the windows painted during long work.
#pragma once

#include <QtGlobal>

#include <functional>

namespace quillory {

// Call once per pass of a long loop. It lets windows repaint at most every 50 ms and delivers no user input
// and no network data. Not for use while painting or comparing, in constructors or in socket handlers.
void Yield();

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
