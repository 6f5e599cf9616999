// Keeps the windows painted during long work.
#pragma once

namespace quillory {

// Call once per pass of a long loop. It lets windows repaint at most every 50 ms and delivers no user input
// and no network data. Not for use while painting or comparing, in constructors or in socket handlers.
void Yield();

// Whether a long loop is letting the windows repaint at this moment: its work is not done, and timers that
// fire now must leave the program as it is.
bool IsYielding();

} // namespace quillory
