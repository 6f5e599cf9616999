// The program's style, palette and fonts. Sizes on screen are pixels.
#pragma once

#include <QFont>

namespace quillory {

inline constexpr int kTextSize = 13;
inline constexpr int kSmallTextSize = 11;

// Call once, as soon as the application object exists.
void ApplyLook();

// The desktop's font at a size in pixels.
QFont SystemFont(int pixels = kTextSize);
QFont SmallFont();

} // namespace quillory
