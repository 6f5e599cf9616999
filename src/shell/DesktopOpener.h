// Hands a file or web address to the desktop, and hears whether the desktop had a program for it.
#pragma once

#include <QUrl>

namespace quillory {

// False when the desktop has no program that takes the file or address. The desktop's opener is given a
// moment to say so; one that is still busy then has found a program, which it is running.
bool OpenWithDesktop(const QUrl& url);

} // namespace quillory
