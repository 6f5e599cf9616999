// Clicks in the list, and dragging its rows.
#include "platform/Command.h"
#include "toolkit/Listbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace quillory {

// Returns whether the press is used up before it can change the selection.
bool Listbox::TakePress(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return true;

    // Committing may refill the list, so the cell is looked up afterwards.
    PendingEdit::CommitAll();
    const QModelIndex cell = indexAt(event.pos());
    if (!cell.isValid()) {
        if (rowAt(event.pos().y()) >= 0)
            SetListIndex(rowAt(event.pos().y())); // beside the last column
        else if (selectionModel()->hasSelection())
            SetListIndex(-1);
        return true;
    }

    bool taken = true;
    Guarded([&] {
        if (hooks.takeCellClick && hooks.takeCellClick(cell.row(), cell.column()))
            return;
        constexpr int kSlack = 2;
        const QRect box =
            ListDelegate::CheckBoxRect(visualRect(cell), !Cell(cell.row(), cell.column()).isEmpty());
        taken = Column(cell.column()).isCheckBox &&
                box.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(event.pos());
        if (taken)
            ToggleCheck(cell.row(), cell.column());
    });
    return taken;
}

void Listbox::mousePressEvent(QMouseEvent* event)
{
    m_dragStart.reset();
    m_pressTaken = TakePress(*event);
    if (m_pressTaken)
        return;

    if (m_rowsDraggable && event->modifiers() == Qt::NoModifier)
        m_dragStart = event->pos();
    QTableView::mousePressEvent(event);
}

void Listbox::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool firstTaken = m_pressTaken;
    m_pressTaken = true;
    if (TakePress(*event) || firstTaken)
        return;

    const QModelIndex cell = indexAt(event->pos());
    if (!cell.isValid())
        return;
    if (!Selected(cell.row()))
        SetListIndex(cell.row());
    emit DoubleClick(cell.row(), cell.column());
}

// The number of rows above the gap that is nearest to a height in the viewport.
int Listbox::GapAt(int y) const
{
    const int row = rowAt(std::clamp(y, 0, std::max(viewport()->height() - 1, 0)));
    if (row < 0)
        return ListCount();
    return y > rowViewportPosition(row) + rowHeight(row) / 2 ? row + 1 : row;
}

void Listbox::mouseMoveEvent(QMouseEvent* event)
{
    const bool pressed = event->buttons().testFlag(Qt::LeftButton);
    if (pressed && m_pressTaken)
        return;
    if (!pressed || !m_dragStart) {
        QTableView::mouseMoveEvent(event);
        return;
    }

    const int y = event->pos().y();
    if (!m_dropGap && std::abs(y - m_dragStart->y()) < QApplication::startDragDistance())
        return;
    if (y < 0 || y >= viewport()->height())
        verticalScrollBar()->triggerAction(y < 0 ? QScrollBar::SliderSingleStepSub
                                                 : QScrollBar::SliderSingleStepAdd);
    m_dropGap = GapAt(y);
    viewport()->update();
}

void Listbox::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragStart.reset();
    const std::optional<int> gap = std::exchange(m_dropGap, std::nullopt);
    if (!gap) {
        if (!m_pressTaken)
            QTableView::mouseReleaseEvent(event);
        return;
    }

    viewport()->update();
    const QList<int> rows = SelectedRows();
    const bool adjacent = !rows.isEmpty() && rows.last() - rows.first() + 1 == rows.size();
    if (rows.isEmpty() || (adjacent && *gap >= rows.first() && *gap <= rows.last() + 1))
        return;

    RunCommand([&] {
        if (hooks.allowDrag && !hooks.allowDrag(rows, *gap))
            return;
        MoveRows(rows, *gap);
        emit DropObject();
    });
}

void Listbox::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!m_dropGap)
        return;

    const int above = *m_dropGap - 1;
    const int y = above < 0 ? 1 : rowViewportPosition(above) + rowHeight(above);
    QPainter(viewport()).fillRect(0, y - 1, viewport()->width(), 2, palette().text());
}

} // namespace quillory
