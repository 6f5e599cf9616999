#include "model/db/RecordText.h"

namespace quillory::DatabaseGlobals {

QStringList GetTableColumnNames(Database& db, const QString& table, Key primaryKey)
{
    QStringList names;
    for (const ColumnSchema& column : db.FieldSchema(table)) {
        if (!column.IsPrimary || primaryKey == Key::With)
            names << column.ColumnName;
    }
    return names;
}

QString ToDelimitedText(const RecordSet& records, const QString& fieldDelimiter, const QString& lineDelimiter,
                        Header header, const QString& rowTag)
{
    QStringList lines;
    const auto addLine = [&](const auto& textOf) {
        QStringList fields;
        if (!rowTag.isEmpty())
            fields << rowTag;
        for (int field = 0; field < records.FieldCount(); ++field)
            fields << textOf(field);
        lines << fields.join(fieldDelimiter);
    };

    if (header == Header::With)
        addLine([&](int field) { return records.Fields()[field].name; });
    for (const Record record : records)
        addLine([&](int field) { return record[field].Text(); });
    return lines.join(lineDelimiter);
}

} // namespace quillory::DatabaseGlobals
