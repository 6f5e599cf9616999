#include "grids/rules/InputList.h"

#include "model/db/SqlText.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace quillory {

std::optional<ColumnSchema> ColumnNamedBy(const QString& expression, const QString& table,
                                          const QList<ColumnSchema>& schema)
{
    QString name = expression.trimmed();
    if (name.startsWith(table + u'.', Qt::CaseInsensitive))
        name.remove(0, table.size() + 1);
    for (const ColumnSchema& column : schema) {
        if (EqualsNoCase(column.ColumnName, name))
            return column;
    }
    return std::nullopt;
}

QString InputColumn::DisplayText(const Value& value) const
{
    if (value.IsNumber() && DatabaseGlobals::FormatIsNumber(field.Format))
        return FormatNumber(value.Double(), field.Format);
    return value.Text();
}

InputList::InputList(Database& db, QString table, RowId id, bool prefixed)
    : m_db(&db), m_table(std::move(table)), m_id(id), m_prefixed(prefixed)
{
    LoadColumns();
}

QString InputList::ExpressionFor(const QString& columnName) const
{
    return m_prefixed ? m_table + u'.' + columnName : columnName;
}

void InputList::LoadColumns()
{
    const QList<ColumnSchema> schema = m_db->FieldSchema(m_table);
    QList<InputColumn> columns = {{
        .field = {.colExpression = ExpressionFor("ID"), .aliasName = "ID", .colWidth = "0"},
        .kind = CellKind::WholeNumber,
    }};
    for (const ListFieldsClass& field : LoadListFields(*m_db, m_id)) {
        if (!field.Show)
            continue;
        const std::optional<ColumnSchema> column = ColumnNamedBy(field.colExpression, m_table, schema);
        if (column && column->IsPrimary)
            columns.first().field = field;
        else
            columns.append({field, column, column ? CellKindOf(column->Type) : CellKind::Text});
    }
    m_columns = columns;
}

int InputList::FindColumn(const QString& expression) const
{
    int column = static_cast<int>(m_columns.size()) - 1;
    while (column >= 0 && !EqualsNoCase(m_columns[column].field.colExpression, expression))
        --column;
    return column;
}

RecordSet InputList::Rows(const QString& addons, const Values& values) const
{
    const QString table = QuoteIdentifier(m_table);
    QStringList selected = {table + ".ID"};
    for (const InputColumn& shown : m_columns.sliced(1)) {
        selected << (shown.column ? table + u'.' + QuoteIdentifier(shown.column->ColumnName)
                                  : u'(' + shown.field.colExpression + u')');
    }
    return m_db->QueryReadOnly("SELECT " + selected.join(u',') + " FROM " + table + u' ' + addons, values);
}

Value InputList::Write(RowId row, int column, const QString& text) const
{
    const InputColumn& target = m_columns.at(column);
    if (!target.column)
        throw Error(u"The column '%1' cannot be changed here."_qs.arg(target.field.aliasName));

    Value value = ParseCell(text, target.kind, target.column->NotNull);
    m_db->Execute(u"UPDATE %1 SET %2 = ? WHERE ID = ?"_qs.arg(QuoteIdentifier(m_table),
                                                              QuoteIdentifier(target.column->ColumnName)),
                  value, row);
    if (m_db->RowsChanged() == 0)
        throw Error("This row no longer exists.");
    return value;
}

void InputList::StoreWidths(const QStringList& widths) const
{
    Transaction transaction(*m_db);
    Statement update = m_db->Prepare("UPDATE ListFields SET colWidth = ? WHERE ID = ? AND ListID = ?");
    for (qsizetype column = 0; column < m_columns.size(); ++column) {
        const QString width = widths.value(column);
        update.Execute({width.isEmpty() ? "1*" : width, m_columns[column].field.ID, m_id});
    }
    transaction.Commit();
}

StoredSort InputList::Sort() const
{
    const RecordSet list = m_db->Query("SELECT ifnull(sortCol, -1), sortDir FROM Lists WHERE ID = ?", m_id);
    const int column = list.At(0, 0).Int();
    if (list.IsEmpty() || column < 0 || column >= m_columns.size())
        return {};
    return {column, list.At(0, 1).Int()};
}

void InputList::StoreSort(StoredSort sort) const
{
    m_db->Execute("UPDATE Lists SET sortCol = ?, sortDir = ? WHERE ID = ?", sort.column, sort.direction,
                  m_id);
}

} // namespace quillory
