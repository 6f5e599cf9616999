#include "model/db/TableRebuild.h"

#include "model/db/SqlText.h"
#include "platform/Text.h"

#include <QRegularExpression>

#include <algorithm>

namespace quillory::DatabaseGlobals {
namespace {

bool IsDateOrTime(FieldType type)
{
    return type == FieldType::Date || type == FieldType::Time || type == FieldType::Timestamp;
}

QString EmptyValue(FieldType type)
{
    return IsWholeNumberType(type) || IsDecimalType(type) || type == FieldType::Boolean ? "'0'" : "''";
}

void AddTypeDefault(ColumnSchema& column)
{
    if (!column.Default && !IsDateOrTime(column.Type))
        column.Default = EmptyValue(column.Type);
}

QString Definition(const ColumnSchema& column)
{
    static const QRegularExpression literal(R"(\A('([^']|'')*+'|"([^"]|"")*+"|[-+]?[\w.]+)\z)");

    QString text =
        IsPlainIdentifier(column.ColumnName) ? column.ColumnName : QuoteIdentifier(column.ColumnName);
    text += u' ' + FieldTypeValueToString(column.Type);
    if (column.NotNull)
        text += " NOT NULL";
    if (column.Default)
        text += (literal.match(*column.Default).hasMatch() ? u" DEFAULT %1"_qs : u" DEFAULT (%1)"_qs)
                    .arg(*column.Default);
    if (column.IsPrimary)
        text += " PRIMARY KEY";
    return text;
}

QString Definitions(const QList<RebuiltColumn>& columns)
{
    QStringList definitions;
    for (const RebuiltColumn& column : columns)
        definitions << Definition(column.schema);
    return definitions.join(u',');
}

qsizetype IndexOfSource(const QList<RebuiltColumn>& columns, const QString& name)
{
    const auto found = std::ranges::find_if(
        columns, [&](const RebuiltColumn& column) { return EqualsNoCase(column.source, name); });
    return found == columns.end() ? -1 : found - columns.begin();
}

// The statements that make the table's indexes again, but for those that lose a column.
QStringList IndexDefinitions(Database& db, const QString& table, const QList<RebuiltColumn>& columns)
{
    QStringList statements;
    for (const Record index :
         db.Query("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql NOT NULL "
                  "AND tbl_name = ? COLLATE NOCASE",
                  table)) {
        const QString name = QuoteIdentifier(index["name"].Text());
        const RecordSet parts = db.Query("PRAGMA index_info(" + name + ")");
        QStringList names;
        for (const Record part : parts) {
            if (const qsizetype at = IndexOfSource(columns, part["name"].Text()); at >= 0)
                names << columns[at].schema.ColumnName;
        }
        if (names.size() == parts.RecordCount()) {
            const QString kind = index["sql"].Text().startsWith(u"CREATE UNIQUE") ? "UNIQUE INDEX" : "INDEX";
            statements << u"CREATE %1 %2 ON %3 (%4)"_qs.arg(kind, name, QuoteIdentifier(table),
                                                            QuoteIdentifiers(names));
        }
    }
    return statements;
}

QList<RebuiltColumn> ColumnsWithDefaults(Database& db, const QString& table)
{
    QList<RebuiltColumn> columns = CurrentColumns(db, table);
    for (RebuiltColumn& column : columns)
        AddTypeDefault(column.schema);
    return columns;
}

} // namespace

QString FieldTypeValueToString(FieldType type)
{
    if (IsWholeNumberType(type))
        return "integer";
    if (IsDecimalType(type))
        return "double";
    switch (type) {
    case FieldType::Date:
        return "date";
    case FieldType::Time:
        return "time";
    case FieldType::Timestamp:
        return "timestamp";
    case FieldType::Boolean:
        return "boolean";
    default:
        return "varchar";
    }
}

QString FieldTypeDefaultToString(FieldType type)
{
    return IsDateOrTime(type) ? QString() : " DEFAULT " + EmptyValue(type);
}

QString GetTableColumnDefinitions(Database& db, const QString& table, bool withDefaults)
{
    return Definitions(withDefaults ? ColumnsWithDefaults(db, table) : CurrentColumns(db, table));
}

void RecreateTable(Database& db, const QString& table)
{
    RebuildTable(db, table, ColumnsWithDefaults(db, table));
}

void RenameColumn(Database& db, const QString& table, const QString& oldName, const QString& newName)
{
    QList<RebuiltColumn> columns = CurrentColumns(db, table);
    if (const qsizetype at = IndexOfSource(columns, oldName); at >= 0) {
        columns[at].schema.ColumnName = newName;
        RebuildTable(db, table, columns);
    }
}

void RemoveColumn(Database& db, const QString& table, const QString& name)
{
    QList<RebuiltColumn> columns = CurrentColumns(db, table);
    if (const qsizetype at = IndexOfSource(columns, name); at >= 0) {
        columns.removeAt(at);
        RebuildTable(db, table, columns);
    }
}

void ChangeColumnsToNotNull(Database& db, const QString& table)
{
    Transaction transaction(db);
    QList<RebuiltColumn> columns = CurrentColumns(db, table);
    for (auto& [schema, source] : columns) {
        if (schema.NotNull)
            continue;
        schema.NotNull = true;
        schema.Default = schema.Default.value_or(EmptyValue(schema.Type));
        db.Execute(u"UPDATE %1 SET %2 = %3 WHERE %2 IS NULL"_qs.arg(
            QuoteIdentifier(table), QuoteIdentifier(source), EmptyValue(schema.Type)));
    }
    RebuildTable(db, table, columns);
    transaction.Commit();
}

QList<RebuiltColumn> CurrentColumns(Database& db, const QString& table)
{
    QList<RebuiltColumn> columns;
    for (const ColumnSchema& schema : db.FieldSchema(table))
        columns.append({schema, schema.ColumnName});
    return columns;
}

void RebuildTable(Database& db, const QString& table, const QList<RebuiltColumn>& columns)
{
    const QString name = QuoteIdentifier(table);
    const QStringList indexes = IndexDefinitions(db, table, columns);
    QStringList sources;
    for (const RebuiltColumn& column : columns)
        sources << column.source;

    Transaction transaction(db);
    db.Execute("CREATE TEMPORARY TABLE table_backup AS SELECT * FROM " + name);
    db.Execute("DROP TABLE " + name);
    db.Execute("CREATE TABLE " + name + " (" + Definitions(columns) + ")");
    db.Execute("INSERT INTO " + name + " SELECT " + QuoteIdentifiers(sources) + " FROM temp.table_backup");
    db.Execute("DROP TABLE temp.table_backup");
    for (const QString& index : indexes)
        db.Execute(index);
    transaction.Commit();
}

} // namespace quillory::DatabaseGlobals
