// A report that has been run: its columns and its sorted rows. Screen, paper and web all show this.
#pragma once

#include "model/lists/ListFieldsClass.h"
#include "platform/Database.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace quillory {

// The report's statement failed, or was refused because it does more than read.
class ReportFailed : public Error {
public:
    explicit ReportFailed(const DatabaseError& cause);

    // It would take as long again, for each player or game it is run for.
    bool StoppedForTime() const { return m_stoppedForTime; }

private:
    bool m_stoppedForTime;
};

struct ReportColumn {
    QString heading = {};
    Align alignment = Align::Default;
    QString numberPattern = {}; // empty for a column of texts
    QString width = {};         // see ColumnWidth; "0" while the field is hidden
    bool shown = true;
    bool isBoolean = false;
};

// What running a stored report needs of it. Load it once to run it for many players or games.
struct ReportDefinition {
    QList<ListFieldsClass> fields;
    QString statement;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;

    static ReportDefinition Load(Database& db, RowId listID);
};

// Cells are formatted when they are asked for, so a long report costs little more than its query. Rows and
// columns count from 0, the rows in their sorted order.
class ReportTable {
public:
    ReportTable() = default; // no columns and no rows
    ReportTable(const QList<ListFieldsClass>& fields, RecordSet records);

    // Runs a stored report, for the player or game `idx` if it has a chooser, and sorts it as it remembers.
    // Throws ReportFailed.
    static ReportTable Run(Database& db, RowId listID, RowId idx = 0);
    static ReportTable Run(Database& db, const ReportDefinition& report, RowId idx);

    // The report's columns without any row, for when it cannot run or has nobody to be run for.
    static ReportTable WithoutRows(Database& db, RowId listID);

    int RowCount() const { return static_cast<int>(m_order.size()); }
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    const ReportColumn& Column(int column) const { return m_columns[column]; }

    QStringList ColumnWidths() const;
    void SetColumnWidths(const QStringList& widths);
    QList<int> VisibleColumns() const; // those that have a width

    // A cell of a column with a number pattern that holds nothing, as a division by zero gives, reads "--"; a
    // count or sum of 0 reads as the pattern has it.
    QString CellText(int row, int column) const;
    QString CellTag(int row, int column) const; // what follows "#link#": a link's target, or a mark
    std::optional<bool> CellCheck(int row, int column) const; // only in a boolean column
    // Only in a column with a number pattern, and not for a cell that reads "--".
    std::optional<double> CellNumber(int row, int column) const;
    bool TotalsRow(int row) const { return row >= RowCount() - m_totalsRows; }

    // Empty cells come before numbers, and those before texts; "--" and the totals are last in both
    // directions. Equal rows keep their order.
    void Sort(int column, Qt::SortOrder order);
    std::optional<int> SortedColumn() const { return m_sortedColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

private:
    bool IsTotalsRecord(int record) const;

    QList<ReportColumn> m_columns;
    std::shared_ptr<const RecordSet> m_records;
    std::vector<int> m_order; // the record of each row
    int m_totalsRows = 0;
    std::optional<int> m_sortedColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

// Makes a report remember its sort.
void StoreSort(Database& db, RowId listID, int column, Qt::SortOrder order);

} // namespace quillory
