#include "import/RowImport.h"

#include "model/db/SqlText.h"

#include <QSet>

namespace quillory {
namespace {

constexpr int kGeneralError = 1;

// Columns that name a row of another table by its ID.
struct LinkedColumn {
    const char* table;
    const char* column;
    const char* linked;
    const char* noun; // of a row of `linked`, for the user
};
constexpr LinkedColumn kLinkedColumns[] = {
    {"Stats", "PlayerID", "Players", "player"},
    {"Stats", "GameID", "Games", "game"},
};

const LinkedColumn* LinkOf(const QString& table, const QString& column)
{
    for (const LinkedColumn& link : kLinkedColumns) {
        if (table.compare(link.table, Qt::CaseInsensitive) == 0 &&
            column.compare(link.column, Qt::CaseInsensitive) == 0)
            return &link;
    }
    return nullptr;
}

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

// The engine's own rule for the affinity of a declared type: only TEXT and none keep a number's text.
bool HasNumericAffinity(const QString& declaredType)
{
    const QString type = declaredType.toUpper();
    if (type.contains(u"INT"))
        return true;
    const bool text = type.contains(u"CHAR") || type.contains(u"CLOB") || type.contains(u"TEXT");
    return !text && !type.contains(u"BLOB") && !type.isEmpty();
}

// A whole number as the engine reads one from a text: digits, perhaps after a minus. Anything else, a number
// too long for 64 bits among them, is left to the engine as text.
std::optional<qint64> WholeNumber(QStringView text)
{
    constexpr int kLongest = 18; // digits that cannot overflow
    const QStringView digits = text.startsWith(u'-') ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > kLongest)
        return std::nullopt;
    qint64 number = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        number = number * 10 + (digit.unicode() - u'0');
    }
    return digits.size() == text.size() ? number : -number;
}

bool IsEmpty(const Value& field)
{
    const auto* text = std::get_if<QString>(&field.Stored());
    return text ? text->isEmpty() : field.IsNull();
}

} // namespace

RowImport::RowImport(Database& db, const Mapping& mapping, Links links)
    : m_insert(db.Prepare(InsertStatement(mapping)))
{
    for (qsizetype field = 0; field < mapping.columns.size(); ++field) {
        if (mapping.columns[field].isEmpty())
            continue;
        const auto column = db.FindColumn(mapping.table, mapping.columns[field]).value_or(ColumnSchema());
        const LinkedColumn* link =
            links == Links::Checked ? LinkOf(mapping.table, mapping.columns[field]) : nullptr;
        if (link) {
            // The linked table does not change while the lines are read, and a set answers sooner than it.
            const QString linked = QuoteIdentifier(link->linked);
            QSet<qint64> ids;
            for (const Record row : db.Query("SELECT ID FROM " + linked))
                ids.insert(row[0].Id());
            m_links.push_back({m_targets.size(), link->noun, std::move(ids),
                               db.Prepare("SELECT 1 FROM " + linked + " WHERE ID = ?")});
        }
        m_targets.push_back({size_t(field), column.Type == FieldType::Boolean,
                             HasNumericAffinity(column.DeclaredType), WhenEmpty(db, column)});
    }
}

void RowImport::RequireLinkedRows()
{
    // A row without a value is the engine's to refuse, and an ID in another form than a whole number the
    // engine's to compare.
    QStringList missing;
    for (Link& link : m_links) {
        const Value& id = m_values[link.value];
        const auto* number = std::get_if<qint64>(&id.Stored());
        const bool found = number ? link.ids.contains(*number) : link.exists.Query({id}).RecordCount() > 0;
        if (!found && !id.IsNull())
            missing << u"no %1 %2"_qs.arg(link.noun, id.Text());
    }
    if (!missing.isEmpty())
        throw DatabaseError(kGeneralError, missing.join(" and ") + " in this document");
}

void RowImport::Insert(Line line)
{
    if (std::ranges::all_of(line, IsEmpty))
        return;

    // A number is bound as one, which the engine stores as it would have stored its text, only sooner.
    m_values.clear();
    for (const Target& target : m_targets) {
        if (target.field >= line.size()) {
            throw DatabaseError(kGeneralError,
                                u"%1 values for %2 columns"_qs.arg(m_values.size()).arg(m_targets.size()));
        }
        Value& field = line[target.field];
        if (IsEmpty(field)) {
            m_values.push_back(target.whenEmpty);
            continue;
        }
        if (target.isBoolean)
            field = DatabaseGlobals::ConvertToBooleanSQLData(field.Text());
        const auto* text = std::get_if<QString>(&field.Stored());
        const std::optional<qint64> number = text && target.isNumeric ? WholeNumber(*text) : std::nullopt;
        if (number)
            m_values.emplace_back(*number);
        else
            m_values.push_back(std::move(field));
    }
    RequireLinkedRows();
    m_insert.Execute(m_values);
    ++m_inserted;
}

} // namespace quillory
