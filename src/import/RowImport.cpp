#include "import/RowImport.h"

#include "model/db/SqlText.h"

namespace quillory {
namespace {

constexpr int kGeneralError = 1;

QString InsertStatement(const Mapping& mapping)
{
    QStringList columns = mapping.columns;
    columns.removeAll(QString());
    return u"INSERT INTO %1 (%2) VALUES (%3)"_qs.arg(QuoteIdentifier(mapping.table),
                                                     QuoteIdentifiers(columns),
                                                     QStringList(columns.size(), "?").join(u','));
}

// An empty text in a column of numbers would compare above every one of them.
Value WhenEmpty(Database& db, const ColumnSchema& column)
{
    if (!IsWholeNumberType(column.Type) && !IsDecimalType(column.Type) && column.Type != FieldType::Boolean)
        return QString();
    return column.Default ? db.QueryReadOnly("SELECT " + *column.Default).At(0, 0) : Value();
}

bool IsEmpty(const Value& field)
{
    const auto* text = std::get_if<QString>(&field.Stored());
    return text ? text->isEmpty() : field.IsNull();
}

} // namespace

RowImport::RowImport(Database& db, const Mapping& mapping) : m_insert(db.Prepare(InsertStatement(mapping)))
{
    for (qsizetype field = 0; field < mapping.columns.size(); ++field) {
        if (mapping.columns[field].isEmpty())
            continue;
        const auto column = db.FindColumn(mapping.table, mapping.columns[field]).value_or(ColumnSchema());
        m_targets.push_back({size_t(field), column.Type == FieldType::Boolean, WhenEmpty(db, column)});
    }
}

void RowImport::Insert(Line line)
{
    if (std::ranges::all_of(line, IsEmpty))
        return;

    Values values;
    values.reserve(m_targets.size());
    for (const Target& target : m_targets) {
        if (target.field >= line.size()) {
            throw DatabaseError(kGeneralError,
                                u"%1 values for %2 columns"_qs.arg(values.size()).arg(m_targets.size()));
        }
        Value& field = line[target.field];
        if (IsEmpty(field))
            values.push_back(target.whenEmpty);
        else if (target.isBoolean)
            values.emplace_back(DatabaseGlobals::ConvertToBooleanSQLData(field.Text()));
        else
            values.push_back(std::move(field));
    }
    m_insert.Execute(values);
    ++m_inserted;
}

} // namespace quillory
