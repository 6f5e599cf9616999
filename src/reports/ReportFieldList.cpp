#include "reports/ReportFieldList.h"

#include "platform/Command.h"
#include "reports/StoredReports.h"
#include "toolkit/ListFilling.h"
#include "toolkit/Look.h"

#include <numeric>

namespace quillory {

QList<int> SpreadCheck(Listbox& list, int row, int column)
{
    QList<int> rows = list.SelectedRows();
    if (!rows.contains(row))
        rows << row;
    for (const int each : rows)
        list.SetCellCheck(each, column, list.CellCheck(row, column));
    return rows;
}

void SetUpReportPageList(Listbox& list)
{
    list.SetColumnWidths("0,44,,0,0");
    list.SetColumnIsCheckBox(kShowColumn);
    list.SetMultipleSelection(true);
    list.SetRowsDraggable(true);
    list.SetTextSize(kSmallTextSize);
}

QList<RowId> IdsOfRows(const Listbox& list, const QList<int>& rows)
{
    QList<RowId> ids;
    for (const int row : rows)
        ids << list.Cell(row, 0).toLongLong();
    return ids;
}

QList<RowId> IdsOfAllRows(const Listbox& list)
{
    QList<int> rows(list.ListCount());
    std::iota(rows.begin(), rows.end(), 0);
    return IdsOfRows(list, rows);
}

ReportFieldList::ReportFieldList(DocumentHost& host) : Listbox({"ID", "Show", "Name"}), m_host(host)
{
    SetUpReportPageList(*this);
    setToolTip("To re-order, select the row and drag to a new position.\n\n"
               "To edit or add fields choose Edit Report from the Reports menu.");

    ConnectCommand(this, &Listbox::DropObject, this, &ReportFieldList::StoreOrder);
    ConnectCommand(this, &Listbox::CellAction, this, [this](int row, int column) {
        SetSelectedRows(SpreadCheck(*this, row, column));
        StoreChecks();
    });
}

void ReportFieldList::LoadReportFields(std::optional<RowId> report)
{
    m_report = report;
    setEnabled(report.has_value());
    DatabaseGlobals::PopulateList(
        *this,
        m_host.quilloryDB().Query("SELECT ID, Show, aliasName AS Name FROM ListFields WHERE ListID = ? "
                                  "ORDER BY fieldOrder, ID",
                                  report ? Value(*report) : Value()));
}

void ReportFieldList::CheckAll(bool checked)
{
    for (int row = 0; row < ListCount(); ++row)
        SetCellCheck(row, kShowColumn, checked);
    SetListIndex(-1);
    StoreChecks();
}

void ReportFieldList::ToggleSelected()
{
    for (const int row : SelectedRows())
        SetCellCheck(row, kShowColumn, !CellCheck(row, kShowColumn));
    StoreChecks();
}

void ReportFieldList::StoreChecks()
{
    QList<ListFieldsClass> fields;
    for (const RowId id : IdsOfAllRows(*this))
        fields.append({.ID = id, .Show = CellCheck(static_cast<int>(fields.size()), kShowColumn)});
    StoredReports::StoreFieldsShown(m_host.quilloryDB(), fields);
    m_host.SetSaved(false);
    emit FieldsChanged();
}

void ReportFieldList::StoreOrder()
{
    if (!Guarded([this] {
            StoredReports::ReorderFields(m_host.quilloryDB(), m_report.value(), IdsOfAllRows(*this));
        })) {
        LoadReportFields(m_report); // back to the order that was kept
        return;
    }
    m_host.SetSaved(false);
    emit FieldsChanged();
}

} // namespace quillory
