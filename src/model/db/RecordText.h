// Column names and query results as text.
#pragma once

#include "platform/Database.h"

namespace quillory::DatabaseGlobals {

enum class Key { Without, With };
enum class Header { Without, With };

// In the table's order. QuoteIdentifiers() makes a statement's column list of them.
QStringList GetTableColumnNames(Database& db, const QString& table, Key primaryKey);

// One line per record, each led by `rowTag` if there is one. Values stand as they are, unquoted.
QString ToDelimitedText(const RecordSet& records, const QString& fieldDelimiter, const QString& lineDelimiter,
                        Header header, const QString& rowTag = {});

} // namespace quillory::DatabaseGlobals
