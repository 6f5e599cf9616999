#include "toolkit/Dialog.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace quillory {

Dialog::Dialog(const QString& title, QSize size, QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr), m_content(new Holder(size, this))
{
    // Qt would put the program's file name in the place of an empty title.
    setWindowTitle(title.isEmpty() ? u" "_qs : title);
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setFixedSize(size);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_content);
}

void Dialog::SetResizable(QSize smallest)
{
    setMinimumSize(smallest);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Dialog::HideCloseBox()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Dialog::setVisible(bool visible)
{
    if (visible)
        m_content->Open();
    QDialog::setVisible(visible);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    if (m_cancelButton && event->matches(QKeySequence::Cancel))
        m_cancelButton->click();
    else
        QDialog::keyPressEvent(event);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    if (m_cancelButton && event->spontaneous()) {
        event->ignore();
        // Later, because Qt will not close a window from within its own close event.
        QMetaObject::invokeMethod(m_cancelButton, &QAbstractButton::click, Qt::QueuedConnection);
    } else {
        QDialog::closeEvent(event);
    }
}

} // namespace quillory
