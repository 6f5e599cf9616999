#include "shell/WindowMenuManager.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace quillory::WindowMenuManager {
namespace {

constexpr int kTitleBarHeight = 22;

QList<QPointer<QWidget>> windows;

} // namespace

void Add(QWidget* window)
{
    windows.removeAll(nullptr);
    windows << window;
}

QList<QWidget*> Windows()
{
    QList<QWidget*> shown;
    for (QWidget* window : std::as_const(windows)) {
        if (window && window->isVisible())
            shown << window;
    }
    return shown;
}

void Show(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void Minimize(QWidget& window)
{
    window.showMinimized();
}

int FindBestScreen(QRect window, const QList<QRect>& screens)
{
    const QRect topEdge(window.topLeft(), QSize(window.width(), 1));
    int best = 0;
    int bestOverlap = 0;
    for (auto index = static_cast<int>(screens.size()) - 1; index >= 0; --index) {
        const int overlap = screens[index].intersected(topEdge).width();
        if (overlap > bestOverlap) {
            best = index;
            bestOverlap = overlap;
        }
    }
    return best;
}

QRect ZoomedBounds(const QWidget& window)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<QRect> bounds;
    for (const QScreen* screen : screens)
        bounds << screen->geometry();
    const QScreen* best = screens.at(FindBestScreen(window.geometry(), bounds));
    return best->availableGeometry().adjusted(0, kTitleBarHeight, 0, 0);
}

} // namespace quillory::WindowMenuManager
