// The base of every window that the Window menu lists, zooms and minimizes.
#pragma once

#include "toolkit/Holder.h"
#include "toolkit/MenuBar.h"

#include <QMainWindow>

#include <optional>

class QPushButton;

namespace quillory {

class Database;

// It starts with the main menu bar. Add the controls to Content(), restore the bounds, and show it; the
// controls open as it is first shown. With a parent, any widget of a window, it goes when that window goes.
class WindowMenuWindow : public QMainWindow {
    Q_OBJECT

public:
    WindowMenuWindow(const QString& title, QSize contentSize, QWidget* parent = nullptr);

    Holder* Content() const { return m_content; }
    MenuBar* Menus() const { return m_menus; }

    // The bounds in a document variable. Stored values that do not fit the screen are passed over, and the
    // window is then moved, or made smaller, until it lies wholly on its screen.
    void RestoreBounds(Database& db, const QString& variable);
    void StoreBounds(Database& db, const QString& variable) const;

    // Return and Escape press these, as in a dialog, unless the focused control uses the key.
    void SetDefaultButton(QPushButton* button);
    void SetCancelButton(QPushButton* button) { m_cancelButton = button; }

    // Blocks the application and returns once the window has been hidden or closed.
    void ShowModal();

    // Fills the screen, or goes back to the bounds from before that.
    void Zoom();
    bool IsZoomed() const { return m_oldBounds.has_value(); }

    void setVisible(bool visible) override;

signals:
    void Hidden(); // not by minimizing

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void KeepOnScreen();
    QRect OnScreen() const;

    Holder* m_content;
    MenuBar* m_menus;
    QPushButton* m_defaultButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    std::optional<QRect> m_oldBounds;
    bool m_placed = false; // on the screen, with the frame that the desktop gave it
};

// Bounds moved, and made smaller where they are larger, but never below `smallest`, so that with the frame
// around them they lie within `area`.
QRect WithinArea(QRect bounds, QMargins frame, QRect area, QSize smallest);

} // namespace quillory
