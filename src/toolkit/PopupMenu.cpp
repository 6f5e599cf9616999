#include "toolkit/PopupMenu.h"

#include "toolkit/Controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace quillory {

PopupMenu::PopupMenu(const QStringList& rows, int selected)
{
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(20);
    AddRows(rows);
    setCurrentIndex(selected);
    connect(this, &QComboBox::currentIndexChanged, this, &PopupMenu::Change);
}

// QComboBox selects its first row by itself, and overwrites the typed text when its rows change.
void PopupMenu::ChangeRowsQuietly(const std::function<void()>& change)
{
    const QSignalBlocker blocker(this);
    const int selected = currentIndex();
    const QString typed = currentText();
    change();
    setCurrentIndex(selected);
    if (isEditable())
        setEditText(typed);
}

void PopupMenu::AddRow(const QString& text, const QVariant& tag)
{
    ChangeRowsQuietly([&] { addItem(text, tag); });
}

void PopupMenu::AddRows(const QStringList& texts)
{
    ChangeRowsQuietly([&] { addItems(texts); });
}

void PopupMenu::DeleteAllRows()
{
    ChangeRowsQuietly([&] { clear(); });
}

void PopupMenu::SetListIndex(int row)
{
    const int before = currentIndex();
    const bool same = before == (row >= 0 && row < count() ? row : -1);
    setCurrentIndex(row);
    if (same)
        emit Change();
}

void PopupMenu::showPopup()
{
    // The box may be much narrower than its rows.
    constexpr int kMargins = 40;
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + kMargins);
    QComboBox::showPopup();
}

void PopupMenu::wheelEvent(QWheelEvent* event)
{
    // Scrolling a page must not change the settings that pass under the mouse.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

ComboBox::ComboBox(const QStringList& rows, int selected) : PopupMenu(rows, selected)
{
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
}

void ComboBox::SetText(const QString& text)
{
    setEditText(text);
    lineEdit()->setCursorPosition(0);
}

std::optional<int> PopUpMenu(const QList<PopupRow>& rows, QWidget* pressed, QPoint screenPoint)
{
    // A child of the window, which may close while the menu is up.
    const QPointer<QMenu> menu = new QMenu(pressed ? pressed->window() : nullptr);
    const QPointer<QWidget> source = pressed;
    for (const PopupRow& row : rows) {
        QAction* action = menu->addAction(LiteralCaption(row.text));
        action->setSeparator(row.separator);
        action->setEnabled(row.enabled);
        action->setCheckable(row.checked);
        action->setChecked(row.checked);
    }

    QAction* chosen = menu->exec(screenPoint);
    const int index = menu ? static_cast<int>(menu->actions().indexOf(chosen)) : -1;
    delete menu;

    if (source) {
        const QPoint outside(-1, -1); // so that the release is no click
        QMouseEvent release(QEvent::MouseButtonRelease, outside, source->mapToGlobal(outside), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        release.setAccepted(true);
        static_cast<QObject*>(source)->event(&release);
    }
    return index < 0 ? std::nullopt : std::optional(index);
}

QStringList Globals::ListArray(const PopupMenu& popup)
{
    QStringList texts;
    for (int row = 0; row < popup.ListCount(); ++row)
        texts << popup.List(row);
    return texts;
}

} // namespace quillory
