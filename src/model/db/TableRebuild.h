// Changes of a table's shape that the engine cannot make in place. Each is one transaction and keeps the
// rows, the declared defaults and the indexes.
#pragma once

#include "platform/Database.h"

namespace quillory::DatabaseGlobals {

QString FieldTypeValueToString(FieldType type);   // "integer"
QString FieldTypeDefaultToString(FieldType type); // " DEFAULT '0'"; empty for dates and times

// The table's columns as they stand in CREATE TABLE. `withDefaults` gives a column that declares no default
// the one of its type.
QString GetTableColumnDefinitions(Database& db, const QString& table, bool withDefaults);

// Gives every column without a default the one of its type.
void RecreateTable(Database& db, const QString& table);

// Both go by whole names, and do nothing when the table has no such column.
void RenameColumn(Database& db, const QString& table, const QString& oldName, const QString& newName);
void RemoveColumn(Database& db, const QString& table, const QString& name);

// NULL cells become 0, or '' in columns that hold neither numbers nor booleans.
void ChangeColumnsToNotNull(Database& db, const QString& table);

// A column of the rebuilt table, and the column of the old one that its values come from.
struct RebuiltColumn {
    ColumnSchema schema;
    QString source;
};

// The table's columns as they are, to be changed and handed to RebuildTable().
QList<RebuiltColumn> CurrentColumns(Database& db, const QString& table);
void RebuildTable(Database& db, const QString& table, const QList<RebuiltColumn>& columns);

} // namespace quillory::DatabaseGlobals
