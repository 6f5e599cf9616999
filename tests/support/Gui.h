// Driving widgets as a user would.
#pragma once

#include "toolkit/Listbox.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace quillory {

// The control of that name; the test ends when there is none.
template <typename Kind = QWidget>
Kind& Find(const QObject& parent, const QString& name)
{
    auto* control = parent.findChild<Kind*>(name);
    if (!control)
        throw std::logic_error("There is no control " + name.toStdString());
    return *control;
}

// Shows a window and waits until it has the keyboard.
void ShowActive(QWidget& window);

// Types into whatever has the focus, which may move from key to key. "\t" and "\n" are Tab and Return.
void Type(const QString& text);
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

void ClickCell(Listbox& list, int row, int column, Qt::KeyboardModifiers modifiers = {});
void DoubleClickCell(Listbox& list, int row, int column);
void ClickHeading(Listbox& list, int column);
void Drag(QWidget& widget, QPoint from, QPoint to);
void DragRow(Listbox& list, int row, int before);

QStringList ColumnTexts(const Listbox& list, int column);

// Acts on the next modal dialog or popped-up menu, from within the call that waits for it. Declare it before
// that call. The test fails if none comes; one that `act` leaves open is closed.
class WhenModal {
public:
    explicit WhenModal(std::function<void(QWidget&)> act);
    ~WhenModal();

private:
    QTimer m_timer;
};

// For WhenModal: chooses the menu's row of that text.
std::function<void(QWidget&)> ChooseRow(const QString& text);

// The names and texts of the labels, buttons and group boxes in a window or page that do not fit their
// frames.
QStringList ClippedCaptions(const QWidget& parent);

// The pairs of visible controls with given frames in a window or page that lie over one another, where both
// lie in the same widget.
QStringList OverlappingControls(const QWidget& parent);

// Each splitter of a shown page or window at its limits and at every `step` pixels between them, the others
// where they are, and then all of them together at their two ends. `check` describes what is wrong; each
// fault is returned once, with the first position where it was seen.
QStringList AtEverySplitterPosition(QWidget& parent, const std::function<QStringList()>& check,
                                    int step = 25);

} // namespace quillory
