#include "toolkit/ListFilling.h"

namespace quillory::DatabaseGlobals {
namespace {

// Empty for the types that a formula has no use for.
QString KindText(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
    case FieldType::Double:
    case FieldType::Int64:
        return "Num";
    case FieldType::Text:
    case FieldType::String:
        return "String";
    case FieldType::Date:
        return "Date";
    case FieldType::Boolean:
        return "Bool";
    default:
        return {};
    }
}

} // namespace

void PopulateList(Listbox& list, const RecordSet& records)
{
    const auto isBoolean = [&](int field) { return records.Fields()[field].type == FieldType::Boolean; };

    list.SetColumnCount(records.FieldCount());
    for (int field = 0; field < records.FieldCount(); ++field) {
        list.SetHeading(field, records.Fields()[field].name);
        if (isBoolean(field))
            list.SetColumnIsCheckBox(field);
    }

    std::vector<ListRow> rows;
    for (const Record record : records) {
        ListRow& row = rows.emplace_back();
        for (int field = 0; field < records.FieldCount(); ++field) {
            row.texts << (isBoolean(field) ? QString() : record[field].Text());
            if (isBoolean(field))
                row.extras[field].checked = record[field].Bool();
        }
    }
    list.SetRows(std::move(rows));
}

void PopulateListFromSchema(Listbox& list, const QList<ColumnSchema>& schema)
{
    list.SetColumnCount(2);
    list.SetHeading(0, "Name");
    list.SetHeading(1, "Type");

    std::vector<ListRow> rows;
    for (const ColumnSchema& column : schema) {
        if (const QString kind = KindText(column.Type); !column.IsPrimary && !kind.isEmpty())
            rows.push_back({{column.ColumnName, kind}});
    }
    list.SetRows(std::move(rows));
}

void PopulatePopupMenu(PopupMenu& popup, const RecordSet& records)
{
    popup.DeleteAllRows();
    for (const Record record : records)
        popup.AddRow(record[0].Text(), records.FieldCount() == 2 ? QVariant(record[1].Text()) : QVariant());
}

} // namespace quillory::DatabaseGlobals
