// Changing which fields a data-entry list has, and with them the columns of its table.
#pragma once

#include "grids/rules/InputList.h"

namespace quillory {

class SportInterface;

// A field while its list is being edited.
struct FieldDraft {
    ListFieldsClass field; // a field that is to be added has the ID 0 and its bare name as expression
    CellKind kind = CellKind::Text;

    bool IsNew() const { return field.ID == 0; }
};

namespace ListStructure {

// All fields of the list in their order, shown or not.
QList<FieldDraft> Load(const InputList& list);

// The name of the column that goes with a field when it is removed; empty when there is none.
QString ColumnOf(const InputList& list, const FieldDraft& draft);

// Whether the program itself cannot do without this column.
bool IsRequiredColumn(const SportInterface& sport, const QString& column);

// The names of the reports that read a column.
QStringList ReportsUsing(Database& db, const QString& table, const QString& column);

// Throws Error unless the name of a new field can be a column's. `drafts` is the list as it is to be saved.
void CheckNewName(const InputList& list, const QList<FieldDraft>& drafts, qsizetype index);

// Makes `drafts` the list's fields, all or nothing. A field that is missing from them takes its column
// along, and so the fields of other data-entry lists that show that column.
void Save(InputList& list, const SportInterface& sport, const QList<FieldDraft>& drafts);

} // namespace ListStructure

} // namespace quillory
