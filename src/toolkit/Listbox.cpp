// The list's rows, cells, selection and sorting.
#include "toolkit/Listbox.h"

#include "platform/Command.h"
#include "platform/Numbers.h"
#include "toolkit/Look.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

namespace quillory {
namespace {

struct SortKey {
    enum class Rank { Empty, Number, Text };

    Rank rank;
    double number;
    QString text;

    static SortKey Of(const ListRow& row, int column, bool isCheckBox)
    {
        const QString text = row.Text(column);
        if (isCheckBox || IsNumeric(text))
            return {Rank::Number, isCheckBox ? double(row.Checked(column)) : LeadingNumber(text), {}};
        // Decomposed, so that an accented letter stands with its plain one.
        return {text.isEmpty() ? Rank::Empty : Rank::Text, 0,
                text.normalized(QString::NormalizationForm_D).toCaseFolded()};
    }

    bool operator<(const SortKey& other) const
    {
        return std::tie(rank, number, text) < std::tie(other.rank, other.number, other.text);
    }
};

} // namespace

Listbox::Listbox(const QStringList& headings, const QString& columnWidths) : m_model(new ListModel(this))
{
    setModel(m_model);
    setItemDelegate(new ListDelegate(this));
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);

    QHeaderView* header = horizontalHeader();
    header->setMinimumSectionSize(1);
    header->setHighlightSections(false);
    header->viewport()->installEventFilter(this);
    connect(header, &QHeaderView::sectionClicked, this, &Listbox::HeadingClicked);
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { ColumnDragged(column, width); });

    SetMultipleSelection(false);
    SetSortable(false);
    SetScrollsSideways(false);
    SetTextSize(kTextSize);
    SetHasHeading(!headings.isEmpty());
    SetColumnCount(std::max(static_cast<int>(headings.size()), 1));
    for (int column = 0; column < headings.size(); ++column)
        SetHeading(column, headings[column]);
    SetColumnWidths(columnWidths);
}

void Listbox::SetHasHeading(bool shown)
{
    horizontalHeader()->setHidden(!shown);
}

void Listbox::SetMultipleSelection(bool multiple)
{
    setSelectionMode(multiple ? ExtendedSelection : SingleSelection);
}

void Listbox::SetSortable(bool sortable)
{
    horizontalHeader()->setSectionsClickable(sortable);
}

void Listbox::SetRowHeight(int pixels)
{
    constexpr int kPadding = 4;
    constexpr int kTallest = 500;
    m_rowHeight = std::min(pixels, kTallest);
    const int text = fontMetrics().height();
    verticalHeader()->setDefaultSectionSize(m_rowHeight > 0 ? std::max(m_rowHeight, text) : text + kPadding);
}

void Listbox::SetTextSize(int pixels)
{
    setFont(SystemFont(pixels));
    horizontalHeader()->setFont(SystemFont(std::min(pixels, kSmallTextSize)));
    SetRowHeight(m_rowHeight);
}

void Listbox::SetCellBackground(std::function<QColor(int, int)> background)
{
    m_model->background = std::move(background);
    viewport()->update();
}

// Qt reports a change of selection in the middle of a change of rows; the owner hears of it afterwards.
void Listbox::ChangeRows(bool raisesChange, const std::function<void()>& change)
{
    {
        const QScopedValueRollback quiet(m_quiet, true);
        change();
    }
    if (raisesChange)
        emit Change();
}

int Listbox::AddRow(const QStringList& texts, const QVariant& tag)
{
    InsertRow(ListCount(), {texts, tag});
    return ListCount() - 1;
}

void Listbox::InsertRow(int before, ListRow row)
{
    m_model->InsertRows(before, {std::move(row)});
}

void Listbox::RemoveRow(int row)
{
    ChangeRows(Selected(row), [&] {
        // Qt would select a neighbour of the current row.
        if (currentIndex().row() == row)
            selectionModel()->clearCurrentIndex();
        m_model->RemoveRows(row, 1);
    });
}

void Listbox::SetRows(std::vector<ListRow> rows)
{
    m_dragStart.reset();
    m_dropGap.reset();
    ChangeRows(selectionModel()->hasSelection(), [&] {
        selectionModel()->clear();
        m_model->RemoveRows(0, ListCount());
        m_model->InsertRows(0, std::move(rows));
    });
}

void Listbox::SetRowSource(int count, RowSource source)
{
    DeleteAllRows();
    m_model->InsertSourcedRows(count, std::move(source));
}

void Listbox::MoveRows(const QList<int>& rows, int before)
{
    std::vector<int> order(ListCount());
    std::iota(order.begin(), order.end(), 0);
    const auto gap = order.begin() + std::clamp(before, 0, ListCount());
    const auto moves = [&](int row) { return rows.contains(row); };
    std::stable_partition(order.begin(), gap, std::not_fn(moves));
    std::stable_partition(gap, order.end(), moves);
    Reorder(order);
}

void Listbox::Reorder(const std::vector<int>& oldRows)
{
    std::vector<int> newRows(oldRows.size());
    for (int row = 0; row < ListCount(); ++row)
        newRows[oldRows[row]] = row;

    QList<int> selected = SelectedRows();
    for (int& row : selected)
        row = newRows[row];
    const QModelIndex current = currentIndex();

    ChangeRows(false, [&] {
        m_model->Reorder(oldRows);
        Select(selected);
        if (current.isValid())
            MakeCurrent(newRows[current.row()], current.column());
    });
}

void Listbox::SetCell(int row, int column, const QString& text)
{
    if (column < 0 || column >= ColumnCount())
        return;
    m_model->ChangeRow(row, [&](ListRow& cells) {
        cells.texts.resize(std::max<qsizetype>(cells.texts.size(), column + 1));
        cells.texts[column] = text;
    });
}

void Listbox::ChangeExtras(int row, int column, const std::function<void(CellExtras&)>& change)
{
    m_model->ChangeRow(row, [&](ListRow& cells) { change(cells.extras[column]); });
}

void Listbox::SetCellCheck(int row, int column, bool checked)
{
    ChangeExtras(row, column, [&](CellExtras& cell) { cell.checked = checked; });
}

void Listbox::SetCellTag(int row, int column, const QVariant& tag)
{
    ChangeExtras(row, column, [&](CellExtras& cell) { cell.tag = tag; });
}

void Listbox::SetCellBold(int row, int column, bool bold)
{
    ChangeExtras(row, column, [&](CellExtras& cell) { cell.bold = bold; });
}

void Listbox::SetCellItalic(int row, int column, bool italic)
{
    ChangeExtras(row, column, [&](CellExtras& cell) { cell.italic = italic; });
}

void Listbox::SetRowPicture(int row, const QPixmap& picture)
{
    ChangeExtras(row, 0, [&](CellExtras& cell) { cell.picture = picture; });
}

void Listbox::SetRowTag(int row, const QVariant& tag)
{
    m_model->ChangeRow(row, [&](ListRow& cells) { cells.tag = tag; });
}

void Listbox::ToggleCheck(int row, int column)
{
    SetCellCheck(row, column, !CellCheck(row, column));
    emit CellAction(row, column);
}

int Listbox::ListIndex() const
{
    return SelectedRows().value(0, -1);
}

QList<int> Listbox::SelectedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); range.isValid() && row <= range.bottom(); ++row)
            rows << row;
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool Listbox::Selected(int row) const
{
    return selectionModel()->rowIntersectsSelection(row);
}

void Listbox::Select(const QList<int>& rows)
{
    QItemSelection selection;
    for (const int row : rows) {
        if (m_model->hasIndex(row, 0))
            selection.select(m_model->index(row, 0), m_model->index(row, ColumnCount() - 1));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Scrolls to the row, but not sideways.
void Listbox::MakeCurrent(int row, int column)
{
    // Qt neither scrolls to a hidden cell nor moves on from one.
    LayOut();
    if (column < 0 || isColumnHidden(column)) {
        for (column = 0; column < ColumnCount() - 1 && isColumnHidden(column);)
            ++column;
    }
    const int sideways = horizontalScrollBar()->value();
    selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
    horizontalScrollBar()->setValue(sideways);
}

void Listbox::SetListIndex(int row)
{
    SetSelectedRows({row});
}

void Listbox::SetSelectedRows(const QList<int>& rows)
{
    ChangeRows(true, [&] {
        Select(rows);
        MakeCurrent(ListIndex(), currentIndex().column());
    });
}

void Listbox::SetSelected(int row, bool selected)
{
    QList<int> rows = selected && selectionMode() == SingleSelection ? QList<int>() : SelectedRows();
    rows.removeAll(row);
    if (selected)
        rows << row;
    SetSelectedRows(rows);
}

void Listbox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (!m_quiet)
        emit Change();
}

void Listbox::keyPressEvent(QKeyEvent* event)
{
    // Return belongs to a dialog's default button.
    if (state() != EditingState && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        event->ignore();
    else
        QTableView::keyPressEvent(event);
}

void Listbox::SetSortedColumn(int column, SortDirection direction)
{
    const bool directed = direction == SortDirection::Ascending || direction == SortDirection::Descending;
    const bool sorted = column >= 0 && column < ColumnCount() && directed;
    m_sortedColumn = sorted ? column : -1;
    m_sortDirection = sorted ? direction : SortDirection::None;

    // Qt names its arrows the other way round: its "descending" one points up.
    horizontalHeader()->setSortIndicatorShown(sorted);
    horizontalHeader()->setSortIndicator(
        m_sortedColumn, direction == SortDirection::Ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void Listbox::Sort()
{
    if (m_sortedColumn < 0)
        return;

    std::vector<int> order(ListCount());
    std::iota(order.begin(), order.end(), 0);
    if (hooks.comesBefore) {
        std::ranges::stable_sort(order, [&](int a, int b) {
            return hooks.comesBefore(Row(a), Row(b), m_sortedColumn, m_sortDirection);
        });
    } else {
        const bool isCheckBox = Column(m_sortedColumn).isCheckBox;
        std::vector<SortKey> keys;
        keys.reserve(order.size());
        for (const int row : order)
            keys.push_back(SortKey::Of(Row(row), m_sortedColumn, isCheckBox));
        const bool ascending = m_sortDirection == SortDirection::Ascending;
        std::ranges::stable_sort(
            order, [&](int a, int b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
    }
    Reorder(order);
    emit Sorted();
}

void Listbox::HeadingClicked(int column)
{
    const bool again = column == m_sortedColumn && m_sortDirection == SortDirection::Ascending;
    const SortDirection direction = again ? SortDirection::Descending : SortDirection::Ascending;
    SetSortedColumn(m_sortedColumn, m_sortDirection); // the header has moved its arrow already

    RunCommand([&] {
        if (hooks.allowSort && !hooks.allowSort(column, direction))
            return;
        SetSortedColumn(column, direction);
        Sort();
    });
}

} // namespace quillory
