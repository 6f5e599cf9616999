// A data-entry list bound to its table: the columns it shows, its rows, and writing cells back.
#pragma once

#include "grids/rules/CellRules.h"
#include "model/lists/ListFieldsClass.h"

namespace quillory {

// The column of `table` that an expression names, as "Runs" or "Stats.Runs". Nothing for a formula or for a
// column of another table.
std::optional<ColumnSchema> ColumnNamedBy(const QString& expression, const QString& table,
                                          const QList<ColumnSchema>& schema);

struct InputColumn {
    ListFieldsClass field;
    std::optional<ColumnSchema> column = {}; // where its cells are written; without one it is read-only
    CellKind kind = CellKind::Text;

    QString DisplayText(const Value& value) const;
};

struct StoredSort {
    int column = -1;
    int direction = 1;
};

class InputList {
public:
    // With `prefixed`, the list names its columns as "Table.Column".
    InputList(Database& db, QString table, RowId id, bool prefixed);

    Database& db() const { return *m_db; }
    const QString& Table() const { return m_table; }
    RowId Id() const { return m_id; }
    QString ExpressionFor(const QString& columnName) const;

    // The shown columns. The first is always the row's ID, whatever the definition says.
    const QList<InputColumn>& Columns() const { return m_columns; }
    void LoadColumns();
    int FindColumn(const QString& expression) const; // -1 when it is not shown

    // A field per column. `addons` follow the table's name, and `values` fill their "?" places.
    RecordSet Rows(const QString& addons, const Values& values) const;

    // Stores a typed text and returns what was stored. Throws Error when the column does not take it.
    Value Write(RowId row, int column, const QString& text) const;

    void StoreWidths(const QStringList& widths) const; // one per column
    StoredSort Sort() const;
    void StoreSort(StoredSort sort) const;

private:
    Database* m_db;
    QString m_table;
    RowId m_id;
    bool m_prefixed;
    QList<InputColumn> m_columns;
};

} // namespace quillory
