// Database values and the buffered result of a query.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>
#include <vector>

namespace quillory {

using RowId = qint64;

// What a column was declared as. The numbers are the field-type codes.
enum class FieldType {
    Unknown = 0, // also an expression
    SmallInt = 2,
    Integer = 3,
    Char = 4,
    Text = 5,
    Float = 6,
    Double = 7,
    Date = 8,
    Time = 9,
    Timestamp = 10,
    Boolean = 12,
    Decimal = 13,
    Binary = 14,
    LongText = 15,
    String = 18,
    Int64 = 19,
};

FieldType FieldTypeOf(const QString& declaredType);
bool IsWholeNumberType(FieldType type);
bool IsDecimalType(FieldType type);

// One cell. It reads as any type: NULL is "", 0 and false, and a text is the number it starts with.
class Value {
public:
    using Data = std::variant<std::monostate, qint64, double, QString, QByteArray>;

    Value() = default; // NULL
    Value(bool value) : m_data(qint64(value ? 1 : 0)) {}
    Value(int value) : m_data(qint64(value)) {}
    Value(qint64 value) : m_data(value) {}
    Value(double value) : m_data(value) {}
    Value(QString value) : m_data(std::move(value)) {}
    Value(const char* value) : m_data(QString::fromUtf8(value)) {}
    explicit Value(QByteArray blob) : m_data(std::move(blob)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_data); }
    bool IsNumber() const
    {
        return std::holds_alternative<qint64>(m_data) || std::holds_alternative<double>(m_data);
    }

    QString Text() const;
    int Int() const;
    RowId Id() const;
    double Double() const;
    bool Bool() const; // true for 1 and for "true" in any letter case

    const Data& Stored() const { return m_data; }
    bool operator==(const Value&) const = default;

private:
    Data m_data;
};

class RecordSet;

// One row of a record set, valid as long as the set is. Fields count from 0 and names ignore case; a field
// that does not exist reads as NULL.
class Record {
public:
    Record(const RecordSet& set, int row) : m_set(&set), m_row(row) {}

    const Value& operator[](int field) const;
    const Value& operator[](const QString& name) const;
    int FieldCount() const;

private:
    const RecordSet* m_set;
    int m_row;
};

// All rows of a query, held in memory, so the database may change while they are read.
class RecordSet {
public:
    struct Field {
        QString name;
        FieldType type = FieldType::Unknown;
    };

    struct Iterator {
        const RecordSet* set;
        int row;

        Record operator*() const { return {*set, row}; }
        Iterator& operator++()
        {
            ++row;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    RecordSet() = default;
    RecordSet(QList<Field> fields, std::vector<Value> values); // the values row by row

    const QList<Field>& Fields() const { return m_fields; }
    int FieldCount() const { return static_cast<int>(m_fields.size()); }
    int FieldIndex(const QString& name) const; // -1 when there is none
    int RecordCount() const;
    bool IsEmpty() const { return m_values.empty(); }

    const Value& At(int row, int field) const; // NULL outside the set
    Record operator[](int row) const { return {*this, row}; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, RecordCount()}; }

private:
    QList<Field> m_fields;
    std::vector<Value> m_values;
};

} // namespace quillory
