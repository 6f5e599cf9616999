// Keeps the windows painted during long work.
#pragma once

namespace quillory {

// Call once per pass of a long loop. It lets windows repaint at most every 50 ms and delivers no user input
// and no network data. Not for use while painting or comparing, in constructors or in socket handlers.
void Yield();

} // namespace quillory
