// The windows that the Window menu lists, and where Zoom puts them.
#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace quillory::WindowMenuManager {

// A window is listed from now until it is destroyed, whenever it is on the screen.
void Add(QWidget* window);
QList<QWidget*> Windows(); // in the order in which they were added

// Brings a window to the front, also a minimized one.
void Show(QWidget& window);
void Minimize(QWidget& window);

// Of the screens that hold the window's top edge, the one that it overlaps most; else 0.
int FindBestScreen(QRect window, const QList<QRect>& screens);

// The bounds that fill the window's screen.
QRect ZoomedBounds(const QWidget& window);

} // namespace quillory::WindowMenuManager
