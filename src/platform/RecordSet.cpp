#include "platform/RecordSet.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

#include <QHash>

namespace quillory {

FieldType FieldTypeOf(const QString& declaredType)
{
    using enum FieldType;
    static const QHash<QString, FieldType> types = {
        {"smallint", SmallInt},  {"int", Integer},         {"integer", Integer}, {"bigint", Int64},
        {"float", Float},        {"real", Double},         {"double", Double},   {"decimal", Decimal},
        {"numeric", Decimal},    {"char", Char},           {"varchar", Text},    {"text", Text},
        {"clob", LongText},      {"string", String},       {"date", Date},       {"time", Time},
        {"datetime", Timestamp}, {"timestamp", Timestamp}, {"boolean", Boolean}, {"blob", Binary},
        {"binary", Binary},
    };
    return types.value(declaredType.section(u'(', 0, 0).trimmed().toLower(), Unknown);
}

bool IsWholeNumberType(FieldType type)
{
    return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::Int64;
}

bool IsDecimalType(FieldType type)
{
    return type == FieldType::Float || type == FieldType::Double || type == FieldType::Decimal;
}

QString Value::Text() const
{
    if (const auto* text = std::get_if<QString>(&m_data))
        return *text;
    if (const auto* whole = std::get_if<qint64>(&m_data))
        return QString::number(*whole);
    if (const auto* decimal = std::get_if<double>(&m_data))
        return NumberText(*decimal);
    if (const auto* blob = std::get_if<QByteArray>(&m_data))
        return QString::fromUtf8(*blob);
    return {};
}

int Value::Int() const
{
    return ToInt(Double());
}

RowId Value::Id() const
{
    const auto* whole = std::get_if<qint64>(&m_data);
    return whole ? *whole : Int();
}

double Value::Double() const
{
    if (const auto* whole = std::get_if<qint64>(&m_data))
        return static_cast<double>(*whole);
    if (const auto* decimal = std::get_if<double>(&m_data))
        return *decimal;
    return LeadingNumber(Text());
}

bool Value::Bool() const
{
    if (IsNumber())
        return Double() == 1;
    const QString text = Text();
    return text == u"1" || EqualsNoCase(text, u"true");
}

const Value& Record::operator[](int field) const
{
    return m_set->At(m_row, field);
}

const Value& Record::operator[](const QString& name) const
{
    return m_set->At(m_row, m_set->FieldIndex(name));
}

int Record::FieldCount() const
{
    return m_set->FieldCount();
}

RecordSet::RecordSet(QList<Field> fields, std::vector<Value> values)
    : m_fields(std::move(fields)), m_values(std::move(values))
{
}

int RecordSet::FieldIndex(const QString& name) const
{
    for (int field = 0; field < FieldCount(); ++field) {
        if (EqualsNoCase(m_fields[field].name, name))
            return field;
    }
    return -1;
}

int RecordSet::RecordCount() const
{
    return m_fields.isEmpty() ? 0 : static_cast<int>(std::ssize(m_values) / m_fields.size());
}

const Value& RecordSet::At(int row, int field) const
{
    static const Value null;
    if (row < 0 || row >= RecordCount() || field < 0 || field >= FieldCount())
        return null;
    return m_values[static_cast<size_t>(row) * m_fields.size() + field];
}

} // namespace quillory
