// Reports made of given cells, and a stored one.
#pragma once

#include "model/lists/ListClass.h"
#include "render/ReportTable.h"

namespace quillory {

inline ListFieldsClass Field(const QString& heading, const QString& width = "1*", const QString& format = {},
                             Align alignment = Align::Default)
{
    return {.aliasName = heading, .Alignment = alignment, .Show = true, .colWidth = width, .Format = format};
}

// The cells come row by row.
inline ReportTable TableOf(const QList<ListFieldsClass>& fields, Values cells)
{
    QList<RecordSet::Field> results;
    for (const ListFieldsClass& field : fields)
        results << RecordSet::Field{field.aliasName};
    return {fields, RecordSet(results, std::move(cells))};
}

inline QStringList ColumnTexts(const ReportTable& table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.RowCount(); ++row)
        texts << table.CellText(row, column);
    return texts;
}

inline constexpr RowId kStoredReport = 50;

inline void StoreReport(Database& db, const QString& statement, QList<ListFieldsClass> fields)
{
    for (int at = 0; at < fields.size(); ++at) {
        fields[at].ListID = kStoredReport;
        fields[at].fieldOrder = at;
    }
    ListClass{.ID = kStoredReport, .Name = "Report", .sqlSelect = statement, .Fields = fields}.AddToDatabase(
        db);
}

} // namespace quillory
