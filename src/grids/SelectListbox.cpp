#include "grids/SelectListbox.h"

#include "grids/PinnedColumn.h"
#include "toolkit/Look.h"
#include "toolkit/MenuDispatch.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStaticText>

namespace quillory {
namespace {

// Tints the selected rows, so that the block and the current cell stand out in them.
class GridDelegate : public ListDelegate {
public:
    explicit GridDelegate(SelectListbox* grid) : ListDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QColor accent = option.palette.color(QPalette::Active, QPalette::Highlight);
        const bool focused = m_grid->isAncestorOf(m_grid->window()->focusWidget());
        const bool current = focused && index == m_grid->currentIndex();

        QStyleOptionViewItem cell = option;
        cell.state &= ~QStyle::State_Selected;
        if (option.state.testFlag(QStyle::State_Selected)) {
            const bool inBlock = focused && !current && m_grid->IsInBlock(index.row(), index.column());
            QColor tint = accent;
            tint.setAlphaF(inBlock ? 0.5F : 0.25F);
            painter->fillRect(option.rect, option.palette.base());
            if (!current)
                painter->fillRect(option.rect, tint);
        }
        if (!PaintShortText(*painter, cell, index))
            ListDelegate::paint(painter, cell, index);

        if (current) {
            painter->save();
            painter->setPen(QPen(accent, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

private:
    // A page of statistics is a thousand cells with a few different numbers in them. Laying each out once,
    // and not for every cell as the style does, is what lets a game appear at once.
    bool PaintShortText(QPainter& painter, const QStyleOptionViewItem& cell, const QModelIndex& index) const
    {
        constexpr int kLongest = 2;
        const ListRow& row = m_grid->Row(index.row());
        const QString text = row.Text(index.column());
        const ListColumn column = m_grid->Column(index.column());
        if (text.size() > kLongest || column.alignment != Align::Center || column.isCheckBox ||
            row.extras.contains(index.column()) || index.data(Qt::BackgroundRole).isValid())
            return false;

        QStaticText& laidOut = m_shortTexts[text];
        if (laidOut.text() != text) {
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.setText(text);
            laidOut.prepare({}, cell.font);
        }
        const QSize size = laidOut.size().toSize();
        if (size.width() > cell.rect.width())
            return false;
        painter.setFont(cell.font);
        painter.setPen(cell.palette.text().color());
        painter.drawStaticText(
            QStyle::alignedRect(cell.direction, Qt::AlignCenter, size, cell.rect).topLeft(), laidOut);
        return true;
    }

    SelectListbox* m_grid;
    mutable QHash<QString, QStaticText> m_shortTexts;
};

} // namespace

SelectListbox::SelectListbox() : m_pinned(new PinnedColumn(*this))
{
    constexpr int kRowHeight = 20;
    setItemDelegate(new GridDelegate(this));
    setAlternatingRowColors(true);
    SetHasHeading(true);
    SetMultipleSelection(true);
    SetTextSize(kSmallTextSize);
    SetRowHeight(kRowHeight);

    const auto hasBlock = [this] { return currentIndex().isValid(); };
    BindFocusedMenu(this, "EditSelectAll", [this] { selectAll(); });
    BindFocusedMenu(this, "EditFillDown", [this] { FillDown(); }).EnabledWhen(hasBlock);
    BindFocusedMenu(this, "EditFillRight", [this] { FillRight(); }).EnabledWhen(hasBlock);
    BindFocusedMenu(this, "EditClear", [this] { Clear(); }).EnabledWhen(hasBlock);
    BindFocusedMenu(this, "EditSelectionMode", [this] {
        SetInSelectionMode(!m_selectionMode);
    }).EnabledWhen([] {
          return true;
      }).CheckedWhen([this] { return m_selectionMode; });
}

void SelectListbox::SetInSelectionMode(bool on)
{
    m_selectionMode = on;
    m_anchorColumn = CurrentColumn();
    viewport()->setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    viewport()->update();
}

void SelectListbox::GoToCell(int row, int column)
{
    const QModelIndex cell = model()->index(row, column);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_anchorColumn = column;
    scrollTo(cell);
}

bool SelectListbox::IsInBlock(int row, int column) const
{
    const int current = CurrentColumn();
    return column >= std::min(m_anchorColumn, current) && column <= std::max(m_anchorColumn, current) &&
           Selected(row);
}

void SelectListbox::SetPinnedColumn(int column)
{
    m_pinned->SetColumn(column);
}

QModelIndex SelectListbox::indexAt(const QPoint& point) const
{
    const QModelIndex cell = Listbox::indexAt(point);
    return point.x() >= 0 && m_pinned->Covers(point.x()) ? cell.siblingAtColumn(m_pinned->Column()) : cell;
}

// A cell beneath the pinned column is not in view, and one of that column always is.
void SelectListbox::scrollTo(const QModelIndex& cell, ScrollHint hint)
{
    QScrollBar* bar = horizontalScrollBar();
    const int before = bar->value();
    Listbox::scrollTo(cell, hint);

    const int reserved = m_pinned->ReservedWidth();
    if (reserved > 0 && cell.column() == m_pinned->Column())
        bar->setValue(before);
    else if (reserved > 0 && cell.column() > m_pinned->Column())
        bar->setValue(std::min(bar->value(), horizontalHeader()->sectionPosition(cell.column()) - reserved));
}

void SelectListbox::updateGeometries()
{
    Listbox::updateGeometries();
    m_pinned->Follow();
}

QList<int> SelectListbox::BlockRows() const
{
    return ListIndex() >= 0 ? SelectedRows() : QList{CurrentRow()};
}

QList<int> SelectListbox::BlockColumns() const
{
    QList<int> columns;
    const int current = CurrentColumn();
    for (int column = std::min(m_anchorColumn, current); column <= std::max(m_anchorColumn, current);
         ++column)
        columns << column;
    return columns;
}

bool SelectListbox::CanChange(int row, int column) const
{
    return model()->hasIndex(row, column) && !isColumnHidden(column) && ColumnIsEditable.value(column, true);
}

QString SelectListbox::CellValue(int row, int column) const
{
    return Column(column).isCheckBox ? QString::number(int(CellCheck(row, column))) : Cell(row, column);
}

void SelectListbox::ShowValue(int row, int column, const QString& text)
{
    if (Column(column).isCheckBox)
        SetCellCheck(row, column, text == u"1");
    else
        SetCell(row, column, text);
}

void SelectListbox::ChangeCells(QList<CellEdit> edits)
{
    edits.removeIf([this](const CellEdit& edit) { return !CanChange(edit.row, edit.column); });
    if (edits.isEmpty())
        return;
    StoreCells(edits);
    emit CellAction(edits.first().row, edits.first().column);
}

void SelectListbox::StoreCells(const QList<CellEdit>& edits)
{
    for (const CellEdit& edit : edits)
        ShowValue(edit.row, edit.column, edit.text);
}

void SelectListbox::FillDown()
{
    QList<int> rows = BlockRows();
    const int source = rows.size() > 1 ? rows.takeFirst() : rows.first() - 1;
    if (source < 0)
        return;

    QList<CellEdit> edits;
    for (const int column : BlockColumns()) {
        for (const int row : rows)
            edits.append({row, column, CellValue(source, column)});
    }
    ChangeCells(edits);
}

void SelectListbox::FillRight()
{
    QList<int> block = BlockColumns();
    if (block.size() == 1)
        block.prepend(block.first() - 1);

    QList<CellEdit> edits;
    for (const int row : BlockRows()) {
        std::optional<int> source;
        for (const int column : block) {
            if (!source && CanChange(row, column))
                source = column;
            else if (source && Column(column).isCheckBox == Column(*source).isCheckBox)
                edits.append({row, column, CellValue(row, *source)});
        }
    }
    ChangeCells(edits);
}

void SelectListbox::Clear()
{
    QList<CellEdit> edits;
    const QList<int> columns = BlockColumns();
    for (const int row : BlockRows()) {
        for (const int column : columns)
            edits.append({row, column, {}});
    }
    ChangeCells(edits);
}

// The box of a selected row takes those of all selected rows along.
void SelectListbox::ToggleCheck(int row, int column)
{
    if (!CanChange(row, column))
        return;
    QList<CellEdit> edits;
    for (const int each : Selected(row) ? SelectedRows() : QList{row})
        edits.append({each, column, CellCheck(row, column) ? "0" : "1"});
    ChangeCells(edits);
}

void SelectListbox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    Listbox::currentChanged(current, previous);
    if (!m_extending || !previous.isValid())
        m_anchorColumn = current.column();
    if (m_selectionMode || selectionModel()->selectedRows().size() > 1)
        viewport()->update();
}

void SelectListbox::keyPressEvent(QKeyEvent* event)
{
    const QScopedValueRollback extending(m_extending,
                                         m_selectionMode && event->modifiers().testFlag(Qt::ShiftModifier));
    Listbox::keyPressEvent(event);
}

void SelectListbox::mousePressEvent(QMouseEvent* event)
{
    const QScopedValueRollback extending(m_extending,
                                         m_selectionMode && event->modifiers().testFlag(Qt::ShiftModifier));
    const bool draggable = RowsDraggable();
    SetRowsDraggable(draggable && !m_selectionMode);
    Listbox::mousePressEvent(event);
    SetRowsDraggable(draggable);

    if (!m_extending)
        m_anchorColumn = CurrentColumn();
    viewport()->update();
}

void SelectListbox::mouseMoveEvent(QMouseEvent* event)
{
    const QScopedValueRollback extending(m_extending, m_selectionMode);
    Listbox::mouseMoveEvent(event);
}

} // namespace quillory
