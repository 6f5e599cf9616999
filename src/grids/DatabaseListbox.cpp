#include "grids/DatabaseListbox.h"

#include "grids/wListboxEdit.h"
#include "model/DocumentHost.h"
#include "toolkit/MenuDispatch.h"

#include <QHeaderView>
#include <QScrollBar>

namespace quillory {

DatabaseListbox::DatabaseListbox()
{
    SetSortable(true);
    SetColumnsResizable(true);
    SetScrollsSideways(true);
}

void DatabaseListbox::InitializeProperties(DocumentHost& host, const QString& table, RowId listID,
                                           bool prefixed)
{
    if (!m_host) {
        const auto markChanged = [this] { m_host->SetSaved(false); };
        ConnectGuarded(this, &EditListbox::Typed, this, [this] {
            if (!m_savedBeforeTyping)
                m_savedBeforeTyping = m_host->Saved();
            m_host->SetSaved(false);
        });
        ConnectGuarded(this, &EditListbox::Closed, this, [this](bool stored) {
            if (const std::optional<bool> saved = std::exchange(m_savedBeforeTyping, std::nullopt);
                saved && !stored)
                m_host->SetSaved(*saved);
        });
        ConnectGuarded(this, &Listbox::CellAction, this, markChanged);
        ConnectGuarded(this, &Listbox::ColumnsResized, this, &DatabaseListbox::UpdateColWidths);
        BindFocusedMenu(this, "EditEditInputList", [this] { EditListStructure(); });
        hooks.allowSort = [this](int column, SortDirection direction) {
            m_list->StoreSort({column, static_cast<int>(direction)});
            return true;
        };
    }
    m_host = &host;
    m_list.emplace(host.quilloryDB(), table, listID, prefixed);
    UpdateColumns();
}

void DatabaseListbox::SetSelectAddons(const QString& addons, const Values& values)
{
    m_addons = addons;
    m_addonValues = values;
}

void DatabaseListbox::UpdateColumns()
{
    CommitEdit();
    m_list->LoadColumns();

    QList<ListColumn> columns;
    for (const InputColumn& column : m_list->Columns()) {
        columns.append({.heading = column.field.aliasName,
                        .width = column.field.colWidth,
                        .alignment = column.field.Alignment,
                        .isCheckBox = column.kind == CellKind::CheckBox,
                        .resizable = true});
    }
    SetColumns(columns);
    UpdateColumnCount();
    for (int column = 0; column < ColumnCount(); ++column) {
        const CellKind kind = m_list->Columns()[column].kind;
        NumberIsDecimal[column] = kind == CellKind::Decimal;
        ColumnIsNumber[column] = kind == CellKind::Decimal || kind == CellKind::WholeNumber;
    }
    UpdateList();
}

// A cell whose pattern rounds it keeps its exact value as its tag.
std::vector<ListRow> DatabaseListbox::ReadRows() const
{
    const QList<InputColumn>& columns = m_list->Columns();
    const RecordSet records = m_list->Rows(m_addons, m_addonValues);
    std::vector<ListRow> rows;
    rows.reserve(records.RecordCount());
    for (const Record record : records) {
        ListRow& row = rows.emplace_back(ListRow{QStringList(columns.size()), record[0].Id()});
        for (int column = 0; column < columns.size(); ++column) {
            const Value& value = record[column];
            if (columns[column].kind == CellKind::CheckBox)
                row.extras[column].checked = value.Bool();
            else
                row.texts[column] = columns[column].DisplayText(value);
            if (!columns[column].field.Format.isEmpty())
                row.extras[column].tag = value.Text();
        }
    }
    return rows;
}

DatabaseListbox::Place DatabaseListbox::CurrentPlace() const
{
    return {SelectedIDs(),
            IDOf(CurrentRow()),
            CurrentColumn(),
            {horizontalScrollBar()->value(), verticalScrollBar()->value()}};
}

void DatabaseListbox::UpdateList()
{
    UpdateList(CurrentPlace());
}

void DatabaseListbox::UpdateList(const Place& place)
{
    if (!m_list)
        return;
    CommitEdit();
    std::vector<ListRow> rows;
    Guarded([&] { rows = ReadRows(); });
    ReplaceRows(std::move(rows), place);
    emit Change();
}

void DatabaseListbox::ReplaceRows(std::vector<ListRow> rows, const Place& place)
{
    const QSet<RowId> wasSelected(place.selected.begin(), place.selected.end());
    const QSignalBlocker quiet(this);
    SetRows(std::move(rows));
    if (horizontalHeader()->sectionsClickable()) {
        const StoredSort sort = m_list->Sort();
        SetSortedColumn(sort.column, static_cast<SortDirection>(sort.direction));
        Sort();
    }

    QList<int> selected;
    for (int row = 0; row < ListCount(); ++row) {
        if (wasSelected.contains(IDOf(row)))
            selected << row;
    }
    SetSelectedRows(selected);
    if (const QModelIndex current = model()->index(SelectGameFromID(place.current), place.column);
        current.isValid())
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    horizontalScrollBar()->setValue(place.scrolled.x());
    verticalScrollBar()->setValue(place.scrolled.y());
}

void DatabaseListbox::UpdateColWidths()
{
    if (m_list)
        m_list->StoreWidths(ColumnWidths().split(u','));
}

QList<RowId> DatabaseListbox::IDs() const
{
    QList<RowId> ids;
    for (int row = 0; row < ListCount(); ++row)
        ids << IDOf(row);
    return ids;
}

QList<RowId> DatabaseListbox::SelectedIDs() const
{
    QList<RowId> ids;
    for (const int row : SelectedRows())
        ids << IDOf(row);
    return ids;
}

std::optional<RowId> DatabaseListbox::SelectedID() const
{
    const int row = ListIndex();
    return row < 0 ? std::nullopt : std::optional(IDOf(row));
}

int DatabaseListbox::SelectGameFromID(RowId id) const
{
    return static_cast<int>(IDs().indexOf(id));
}

bool DatabaseListbox::CanChange(int row, int column) const
{
    if (!m_list || !model()->hasIndex(row, column) || !m_list->Columns().value(column).column)
        return false;
    // A read-only position keeps typing out; an older list may have a check box there.
    return Column(column).isCheckBox ? !isColumnHidden(column) : EditListbox::CanChange(row, column);
}

QString DatabaseListbox::CellValue(int row, int column) const
{
    const QVariant exact = CellTag(row, column);
    return exact.isValid() && !Column(column).isCheckBox ? exact.toString()
                                                         : EditListbox::CellValue(row, column);
}

Value DatabaseListbox::UpdateDatabaseCell(const CellEdit& edit)
{
    return m_list->Write(IDOf(edit.row), edit.column, edit.text);
}

void DatabaseListbox::StoreCells(const QList<CellEdit>& edits)
{
    Values stored;
    Transaction transaction(m_list->db());
    for (const CellEdit& edit : edits)
        stored.push_back(UpdateDatabaseCell(edit));
    transaction.Commit();

    auto value = stored.cbegin();
    for (const CellEdit& edit : edits) {
        ShowValue(edit.row, edit.column, m_list->Columns()[edit.column].DisplayText(*value));
        SetCellTag(edit.row, edit.column, value->Text());
        ++value;
    }
}

void DatabaseListbox::EditListStructure()
{
    CommitEdit();
    UpdateColWidths();
    wListboxEdit dialog(*m_list, m_host->sport(), LockedColumns, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_host->SetSaved(false);
    UpdateColumns();
    emit StructureChanged();
}

} // namespace quillory
