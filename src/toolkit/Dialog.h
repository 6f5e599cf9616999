// Dialogs and sheets whose controls have given frames.
#pragma once

#include "toolkit/Holder.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace quillory {

// With a parent, any widget of a window, it is a sheet and blocks only that window; without one it blocks the
// application. exec() waits for it and show() does not. Its controls open as it is first shown.
class Dialog : public QDialog {
    Q_OBJECT

public:
    Dialog(const QString& title, QSize size, QWidget* parent = nullptr);

    Holder* Content() const { return m_content; }

    template <typename Kind, typename... Args>
    Kind* Add(const QString& name, Frame frame, Locks locks, Args&&... args)
    {
        return AddIn<Kind>(nullptr, name, frame, locks, std::forward<Args>(args)...);
    }

    template <typename Kind, typename... Args>
    Kind* AddIn(QWidget* parent, const QString& name, Frame frame, Locks locks, Args&&... args)
    {
        Kind* widget = m_content->AddIn<Kind>(parent, name, frame, locks, std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<QPushButton, Kind>)
            widget->setAutoDefault(false); // Return presses only the button that was made the default
        return widget;
    }

    // A dialog has its design size for good unless this lets it grow from a smallest one.
    void SetResizable(QSize smallest);

    // Escape and the close box press this button instead of rejecting the dialog.
    void SetCancelButton(QAbstractButton* button) { m_cancelButton = button; }

    void HideCloseBox();

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Holder* m_content;
    QPointer<QAbstractButton> m_cancelButton;
};

} // namespace quillory
