#include "shell/WindowMenuWindow.h"

#include "model/db/Variables.h"
#include "shell/MenuBars.h"
#include "shell/WindowMenuManager.h"
#include "toolkit/MenuDispatch.h"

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

void WindowMenuWindow::RestoreBounds(Database& db, const QString& variable)
{
    // Without stored bounds the desktop chooses the place.
    if (!DatabaseGlobals::HasVariable(db, variable))
        return;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(DatabaseGlobals::GetVariableBounds(db, variable, geometry(), available));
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
