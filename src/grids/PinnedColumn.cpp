#include "grids/PinnedColumn.h"

#include "toolkit/Listbox.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

namespace quillory {

PinnedColumn::PinnedColumn(Listbox& list) : QWidget(&list), m_list(list)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    for (const QScrollBar* bar : {list.horizontalScrollBar(), list.verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &PinnedColumn::Follow);
}

void PinnedColumn::SetColumn(int column)
{
    m_column = column;
    Follow();
}

int PinnedColumn::ReservedWidth() const
{
    const int width = m_list.columnWidth(m_column);
    return width <= m_list.viewport()->width() * 2 / 3 ? width : 0;
}

void PinnedColumn::Follow()
{
    const QRect cells = m_list.viewport()->geometry();
    const int top = m_list.frameWidth();
    setGeometry(cells.left(), top, ReservedWidth(), cells.bottom() + 1 - top);
    setVisible(ReservedWidth() > 0 && m_list.columnViewportPosition(m_column) < 0);
    update();
}

void PinnedColumn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());

    const int cellsTop = m_list.viewport()->y() - y();
    QStyleOptionViewItem cell;
    cell.initFrom(&m_list);
    cell.widget = &m_list;
    cell.font = m_list.font();
    cell.showDecorationSelected = true;
    for (int row = m_list.rowAt(0); row >= 0 && row < m_list.ListCount(); ++row) {
        cell.rect = {0, cellsTop + m_list.rowViewportPosition(row), width(), m_list.rowHeight(row)};
        if (cell.rect.top() >= height())
            break;
        if (row % 2 == 1)
            painter.fillRect(cell.rect, palette().alternateBase());
        cell.state.setFlag(QStyle::State_Selected, m_list.Selected(row));
        cell.state.setFlag(QStyle::State_MouseOver, false);
        m_list.itemDelegate()->paint(&painter, cell, m_list.model()->index(row, m_column));
    }
    PaintHeading(painter, {0, 0, width(), cellsTop});
    painter.fillRect(width() - 1, 0, 1, height(), palette().mid());
}

void PinnedColumn::PaintHeading(QPainter& painter, const QRect& rect) const
{
    const QHeaderView* header = m_list.horizontalHeader();
    QStyleOptionHeader heading;
    heading.initFrom(header);
    heading.rect = rect;
    heading.text = m_list.Heading(m_column);
    heading.textAlignment =
        Qt::Alignment(m_list.model()->headerData(m_column, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    painter.setFont(header->font());
    style()->drawControl(QStyle::CE_Header, &heading, &painter, header);
}

} // namespace quillory
