#include "shell/WindowMenuWindow.h"

#include "model/db/Variables.h"
#include "shell/MenuBars.h"
#include "shell/WindowMenuManager.h"
#include "toolkit/MenuDispatch.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace quillory {

WindowMenuWindow::WindowMenuWindow(const QString& title, QSize contentSize, QWidget* parent)
    : QMainWindow(parent ? parent->window() : nullptr),
      m_content(new Holder(contentSize)),
      m_menus(new MenuBar(MenuBarMain()))
{
    setWindowTitle(title);
    setMenuBar(m_menus);
    setCentralWidget(m_content);
    resize(sizeHint());
    if (parent)
        move(parentWidget()->geometry().center() - rect().center());
    WindowMenuManager::Add(this);

    BindMenu(this, "WindowMinimize", [this] { WindowMenuManager::Minimize(*this); }).EnabledWhen([] {
        return true;
    });
    BindMenu(this, "WindowZoom", [this] { Zoom(); }).EnabledWhen([this] {
        return minimumSize() != maximumSize();
    });
}

QRect WithinArea(QRect bounds, QMargins frame, QRect area, QSize smallest)
{
    const QRect room = area - frame;
    bounds.setSize(bounds.size().boundedTo(room.size()).expandedTo(smallest));
    bounds.moveLeft(std::max(room.left(), std::min(bounds.left(), room.right() + 1 - bounds.width())));
    bounds.moveTop(std::max(room.top(), std::min(bounds.top(), room.bottom() + 1 - bounds.height())));
    return bounds;
}

void WindowMenuWindow::RestoreBounds(Database& db, const QString& variable)
{
    if (DatabaseGlobals::HasVariable(db, variable)) {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        setGeometry(DatabaseGlobals::GetVariableBounds(db, variable, geometry(), available));
        KeepOnScreen();
    } else {
        resize(OnScreen().size()); // and the desktop chooses the place
    }
}

void WindowMenuWindow::KeepOnScreen()
{
    const QRect bounds = OnScreen();
    if (bounds.topLeft() != geometry().topLeft())
        setGeometry(bounds);
    else if (bounds.size() != size())
        resize(bounds.size());
}

QRect WindowMenuWindow::OnScreen() const
{
    const QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();

    // Before the desktop has framed the window, the frame of another one tells how large it will be.
    QMargins frame;
    const auto frameOf = [](const QWidget& window) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    if (m_placed || isVisible()) {
        frame = frameOf(*this);
    } else {
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            if (other != this && other->isVisible() && !other->isMinimized() && frameOf(*other) != QMargins())
                frame = frameOf(*other);
        }
    }

    return WithinArea(geometry(), frame, screen->availableGeometry(), minimumSize());
}

void WindowMenuWindow::StoreBounds(Database& db, const QString& variable) const
{
    DatabaseGlobals::SetVariableBounds(db, variable, geometry());
}

void WindowMenuWindow::SetDefaultButton(QPushButton* button)
{
    m_defaultButton = button;
    button->setDefault(true);
}

void WindowMenuWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_defaultButton && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        m_defaultButton->click();
    else if (m_cancelButton && event->matches(QKeySequence::Cancel))
        m_cancelButton->click();
    else
        QMainWindow::keyPressEvent(event);
}

void WindowMenuWindow::ShowModal()
{
    QEventLoop loop;
    connect(this, &WindowMenuWindow::Hidden, &loop, &QEventLoop::quit);
    setWindowModality(Qt::ApplicationModal);
    show();
    loop.exec(QEventLoop::DialogExec);
}

void WindowMenuWindow::Zoom()
{
    const QRect bounds = m_oldBounds.value_or(WindowMenuManager::ZoomedBounds(*this));
    m_oldBounds = IsZoomed() ? std::nullopt : std::optional(geometry());
    setWindowState(windowState() & ~Qt::WindowMaximized); // the desktop holds a maximized window in place
    setGeometry(bounds);
}

bool WindowMenuWindow::event(QEvent* event)
{
    // The window has its frame once the desktop has shown it. Activation comes after that.
    if (event->type() == QEvent::WindowActivate && !std::exchange(m_placed, true))
        KeepOnScreen();
    return QMainWindow::event(event);
}

void WindowMenuWindow::setVisible(bool visible)
{
    if (visible)
        m_content->Open();
    QMainWindow::setVisible(visible);
}

void WindowMenuWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (!event->spontaneous())
        emit Hidden();
}

} // namespace quillory
