#include "render/ReportListboxClass.h"

#include "platform/Command.h"
#include "platform/UserInterface.h"
#include "render/ColumnWidths.h"
#include "toolkit/Look.h"

namespace quillory {
namespace {

Qt::SortOrder OrderOf(SortDirection direction)
{
    return direction == SortDirection::Descending ? Qt::DescendingOrder : Qt::AscendingOrder;
}

} // namespace

ReportListboxClass::ReportListboxClass(Database& db, QWidget* parent) : m_db(db)
{
    setParent(parent);
    SetHasHeading(true);
    SetSortable(true);
    SetTextSize(kSmallTextSize);
    setAlternatingRowColors(true);

    // A report only shows its check boxes.
    hooks.takeCellClick = [this](int row, int) {
        SetListIndex(row);
        return true;
    };
    hooks.allowSort = [this](int column, SortDirection direction) {
        if (!m_listID)
            return false;
        StoreSort(m_db, *m_listID, column, OrderOf(direction));
        emit ReportChanged();
        return true;
    };
    ConnectGuarded(this, &Listbox::ColumnsResized, this, [this] {
        UpdateColWidths();
        emit ReportChanged();
    });
    ShowNothing();
}

void ReportListboxClass::ShowReport(RowId listID, RowId idx)
{
    try {
        Show(listID, ReportTable::Run(m_db, listID, idx));
    } catch (const ReportFailed& failure) {
        ShowWithoutRows(listID);
        MsgBox(failure.Message());
    }
}

void ReportListboxClass::ShowWithoutRows(RowId listID)
{
    Show(listID, ReportTable::WithoutRows(m_db, listID));
}

void ReportListboxClass::ShowNothing()
{
    Show({}, {});
    SetColumns({{.heading = " "}});
}

ReportTable ReportListboxClass::Table() const
{
    ReportTable table = m_table;
    table.SetColumnWidths(ColumnWidths().split(u','));
    return table;
}

void ReportListboxClass::UpdateColWidths(std::optional<ColumnWidth::Unit> mode)
{
    if (!m_listID)
        return;
    if (mode)
        quillory::UpdateColWidths(m_db, *m_listID, Table().ColumnWidths(), *mode);
    else
        quillory::UpdateColWidths(m_db, *m_listID, Table().ColumnWidths());
}

void ReportListboxClass::Sort()
{
    m_table.Sort(SortedColumn(), OrderOf(SortedDirection()));
    ShowRows();
    emit Sorted();
}

void ReportListboxClass::Show(std::optional<RowId> listID, ReportTable table)
{
    DeleteAllRows();
    m_listID = listID;
    m_table = std::move(table);

    QList<ListColumn> columns;
    for (int at = 0; at < m_table.ColumnCount(); ++at) {
        const ReportColumn& column = m_table.Column(at);
        columns.append({column.heading, column.width, column.alignment, column.isBoolean, column.shown});
    }
    SetColumns(columns);
    SetScrollsSideways(CommonUnit(m_table.ColumnWidths()) != ColumnWidth::Unit::Share);
    SetSortedColumn(m_table.SortedColumn().value_or(-1), m_table.SortOrder() == Qt::AscendingOrder
                                                             ? SortDirection::Ascending
                                                             : SortDirection::Descending);
    ShowRows();
}

void ReportListboxClass::ShowRows()
{
    SetRowSource(m_table.RowCount(), [this](int row) { return MakeRow(row); });
    scrollToTop();
}

ListRow ReportListboxClass::MakeRow(int row) const
{
    ListRow cells;
    for (int column = 0; column < m_table.ColumnCount(); ++column) {
        cells.texts << m_table.CellText(row, column);
        if (const QString tag = m_table.CellTag(row, column); !tag.isEmpty())
            cells.extras[column].tag = tag;
        if (m_table.CellCheck(row, column).value_or(false))
            cells.extras[column].checked = true;
    }
    return cells;
}

} // namespace quillory
