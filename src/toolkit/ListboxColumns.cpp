// The list's columns and their widths.
#include "toolkit/ColumnWidths.h"
#include "toolkit/Listbox.h"

#include <QEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace quillory {

void Listbox::SetScrollsSideways(bool scrolls)
{
    setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    LayOut();
}

void Listbox::SetColumnCount(int count)
{
    const QList<int> selected = SelectedRows();
    ChangeRows(false, [&] {
        m_model->SetColumnCount(count, {.resizable = m_columnsResizable});
        Select(selected);
    });
    SetSortedColumn(m_sortedColumn, m_sortDirection);
    LayOut();
}

void Listbox::SetColumns(const QList<ListColumn>& columns)
{
    SetColumnCount(static_cast<int>(columns.size()));
    for (int column = 0; column < ColumnCount(); ++column)
        m_model->ChangeColumn(column, [&](ListColumn& each) { each = columns[column]; });
    LayOut();
    viewport()->update();
}

void Listbox::SetHeading(int column, const QString& heading)
{
    m_model->ChangeColumn(column, [&](ListColumn& each) { each.heading = heading; });
}

void Listbox::SetColumnAlignment(int column, Align alignment)
{
    m_model->ChangeColumn(column, [&](ListColumn& each) { each.alignment = alignment; });
    viewport()->update();
}

void Listbox::SetColumnIsCheckBox(int column, bool isCheckBox)
{
    m_model->ChangeColumn(column, [&](ListColumn& each) { each.isCheckBox = isCheckBox; });
    viewport()->update();
}

void Listbox::SetColumnResizable(int column, bool resizable)
{
    m_model->ChangeColumn(column, [&](ListColumn& each) { each.resizable = resizable; });
    LayOut();
}

void Listbox::SetColumnsResizable(bool resizable)
{
    m_columnsResizable = resizable;
    for (int column = 0; column < ColumnCount(); ++column)
        SetColumnResizable(column, resizable);
}

QStringList Listbox::WidthExpressions() const
{
    QStringList widths;
    for (int column = 0; column < ColumnCount(); ++column)
        widths << ColumnWidthExpression(column);
    return widths;
}

void Listbox::SetWidthExpressions(const QStringList& widths)
{
    for (int column = 0; column < ColumnCount(); ++column)
        m_model->ChangeColumn(column, [&](ListColumn& each) { each.width = widths.value(column).trimmed(); });
    LayOut();
}

QString Listbox::ColumnWidths() const
{
    return WidthExpressions().join(u',');
}

void Listbox::SetColumnWidths(const QString& widths)
{
    SetWidthExpressions(widths.split(u','));
}

void Listbox::SetColumnWidthExpression(int column, const QString& width)
{
    m_model->ChangeColumn(column, [&](ListColumn& each) { each.width = width.trimmed(); });
    LayOut();
}

// Worked out rather than read off the viewport, which Qt does not keep up to date while it is hidden.
int Listbox::AvailableWidth() const
{
    const int frames = 2 * frameWidth();
    const int heading = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    const bool scrolls =
        qint64(ListCount()) * verticalHeader()->defaultSectionSize() > height() - frames - heading;
    return width() - frames - (scrolls ? verticalScrollBar()->sizeHint().width() : 0);
}

QList<int> Listbox::ActualWidths() const
{
    // A list that can scroll keeps a share readable when the other columns have taken all the room.
    constexpr int kSmallestScrolledShare = 40;
    return LayOutColumns(WidthExpressions(), AvailableWidth(),
                         ScrollsSideways() ? kSmallestScrolledShare : 1);
}

void Listbox::LayOut()
{
    if (m_layingOut)
        return;
    const QScopedValueRollback layingOut(m_layingOut, true);

    QHeaderView* header = horizontalHeader();
    const QList<int> widths = ActualWidths();
    for (int column = 0; column < std::min(ColumnCount(), header->count()); ++column) {
        header->setSectionHidden(column, widths[column] == 0);
        if (widths[column] > 0)
            header->resizeSection(column, widths[column]);
        const auto mode = Column(column).resizable ? QHeaderView::Interactive : QHeaderView::Fixed;
        if (header->sectionResizeMode(column) != mode)
            header->setSectionResizeMode(column, mode);
    }
}

void Listbox::updateGeometries()
{
    LayOut();
    QTableView::updateGeometries();
}

void Listbox::ColumnDragged(int column, int width)
{
    if (m_layingOut || !m_headingPressed)
        return;
    m_columnDragged = true;
    SetWidthExpressions(
        WithColumnDragged(WidthExpressions(), ActualWidths(), AvailableWidth(), column, width));
}

bool Listbox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            m_headingPressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_headingPressed = false;
            if (std::exchange(m_columnDragged, false))
                emit ColumnsResized();
        }
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace quillory
