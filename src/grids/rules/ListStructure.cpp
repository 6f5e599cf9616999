#include "grids/rules/ListStructure.h"

#include "grids/rules/ColumnSets.h"
#include "model/db/SqlText.h"
#include "model/db/TableRebuild.h"
#include "model/lists/ListClass.h"
#include "model/sports/SportInterface.h"
#include "platform/Text.h"

#include <algorithm>

namespace quillory::ListStructure {

using namespace DatabaseGlobals;

namespace {

QString Declaration(CellKind kind)
{
    switch (kind) {
    case CellKind::WholeNumber:
        return "INTEGER NOT NULL DEFAULT '0'";
    case CellKind::Decimal:
        return "DOUBLE NOT NULL DEFAULT '0'";
    case CellKind::CheckBox:
        return "BOOLEAN NOT NULL DEFAULT '1'";
    default:
        return "VARCHAR NOT NULL DEFAULT ''";
    }
}

// Reports call each table by its first letter.
bool ReadsColumn(const QString& sql, const QString& table, const QString& column)
{
    QStringView previous;
    for (const SqlWord& word : SqlWords(sql)) {
        const bool ours = word.qualified
                              ? EqualsNoCase(previous, table) || EqualsNoCase(previous, table.left(1))
                              : !EqualsNoCase(previous, u"AS");
        if (ours && EqualsNoCase(word.text, column))
            return true;
        previous = word.text;
    }
    return false;
}

QList<ListFieldsClass> DroppedFields(const InputList& list, const QList<FieldDraft>& drafts)
{
    QList<ListFieldsClass> fields = LoadListFields(list.db(), list.Id());
    fields.removeIf([&](const ListFieldsClass& field) {
        return std::ranges::any_of(drafts, [&](const FieldDraft& kept) { return kept.field.ID == field.ID; });
    });
    return fields;
}

// A column stays for as long as one of the list's remaining fields shows it.
QStringList DroppedColumns(const InputList& list, const QList<FieldDraft>& drafts)
{
    QStringList columns;
    for (const ListFieldsClass& field : DroppedFields(list, drafts))
        columns << ColumnOf(list, {field});
    columns.removeAll(QString());
    if (!columns.isEmpty()) {
        for (const FieldDraft& draft : drafts)
            columns.removeAll(ColumnOf(list, draft));
    }
    return columns;
}

// Takes the fields that show a column out of the other data-entry lists, whose queries would fail.
void RemoveFieldsShowing(const InputList& edited, const QString& column)
{
    Database& db = edited.db();
    for (const Record list : db.Query("SELECT ID, TableName FROM Lists WHERE ID BETWEEN ? AND ? AND ID <> ?",
                                      kRosterList, kSecondStatsList, edited.Id())) {
        const QString table = list[1].Text();
        const QList<ColumnSchema> schema = db.FieldSchema(table);
        const bool sameTable = EqualsNoCase(table, edited.Table());
        const QList<ListFieldsClass> before = LoadListFields(db, list[0].Id());
        for (const ListFieldsClass& field : before) {
            const bool namesake = !sameTable && ColumnNamedBy(field.colExpression, table, schema);
            if (!namesake && ReadsColumn(field.colExpression, edited.Table(), column))
                db.Execute("DELETE FROM ListFields WHERE ID = ?", field.ID);
        }
        ColumnSets::FollowFields(db, list[0].Id(), before);
    }
}

// The stored sort is a position among the shown columns; it is to stay with its field.
void KeepSort(const InputList& before, const InputList& after)
{
    StoredSort sort = before.Sort();
    if (sort.column < 0)
        return;
    sort.column = after.FindColumn(before.Columns()[sort.column].field.colExpression);
    after.StoreSort(sort);
}

} // namespace

QList<FieldDraft> Load(const InputList& list)
{
    const QList<ColumnSchema> schema = list.db().FieldSchema(list.Table());
    QList<FieldDraft> drafts;
    for (const ListFieldsClass& field : LoadListFields(list.db(), list.Id())) {
        const std::optional<ColumnSchema> column = ColumnNamedBy(field.colExpression, list.Table(), schema);
        drafts.append({field, column ? CellKindOf(column->Type) : CellKind::Text});
    }
    return drafts;
}

QString ColumnOf(const InputList& list, const FieldDraft& draft)
{
    if (draft.IsNew())
        return {};
    const std::optional<ColumnSchema> column =
        ColumnNamedBy(draft.field.colExpression, list.Table(), list.db().FieldSchema(list.Table()));
    return column ? column->ColumnName : QString();
}

bool IsRequiredColumn(const SportInterface& sport, const QString& column)
{
    QStringList required = {"ID", "First", "Last", "PlayerID", "GameID"};
    for (const StatsListSetup& setup : sport.StatsLists())
        required << setup.OrderCol << setup.CheckedCol;
    return required.contains(column, Qt::CaseInsensitive);
}

QStringList ReportsUsing(Database& db, const QString& table, const QString& column)
{
    QStringList names;
    for (const Record row : db.Query("SELECT * FROM Lists ORDER BY listOrder, ID")) {
        const ListClass list = ListClass::FromRecord(row);
        const bool isQuery = list.Type >= ReportKind::Overall && list.Type <= ReportKind::Game;
        if (isQuery && ReadsColumn(list.sqlSelect, table, column))
            names << list.Name;
    }
    return names;
}

void CheckNewName(const InputList& list, const QList<FieldDraft>& drafts, qsizetype index)
{
    const QString& name = drafts[index].field.colExpression;
    if (!IsPlainIdentifier(name)) {
        throw Error(u"'%1' cannot be the name of a field. A name begins with a letter, holds only letters, "
                    "digits and '_', and is no SQL keyword. The heading can be any text."_qs.arg(name));
    }
    const auto isNamesake = [&](const FieldDraft& other) {
        return other.IsNew() && EqualsNoCase(other.field.colExpression, name);
    };
    const bool inTable = list.db().FindColumn(list.Table(), name) &&
                         !DroppedColumns(list, drafts).contains(name, Qt::CaseInsensitive);
    const bool isRowId = QStringList{"rowid", "oid", "_rowid_"}.contains(name, Qt::CaseInsensitive);
    if (inTable || isRowId || std::ranges::count_if(drafts, isNamesake) > 1)
        throw Error(u"There is already a field named '%1'."_qs.arg(name));
}

void Save(InputList& list, const SportInterface& sport, const QList<FieldDraft>& drafts)
{
    Database& db = list.db();
    for (qsizetype index = 0; index < drafts.size(); ++index) {
        if (drafts[index].IsNew())
            CheckNewName(list, drafts, index);
    }
    const QList<ListFieldsClass> before = LoadListFields(db, list.Id());
    const QList<ListFieldsClass> dropped = DroppedFields(list, drafts);

    Transaction transaction(db);
    const QStringList droppedColumns = DroppedColumns(list, drafts);
    for (const QString& column : droppedColumns) {
        if (IsRequiredColumn(sport, column))
            throw Error(u"The field '%1' cannot be removed."_qs.arg(column));
        RemoveColumn(db, list.Table(), column);
    }

    int order = 0;
    for (const FieldDraft& draft : drafts) {
        ListFieldsClass field = draft.field;
        field.ListID = list.Id();
        field.fieldOrder = order++;
        if (draft.IsNew()) {
            db.Execute(u"ALTER TABLE %1 ADD COLUMN %2 %3"_qs.arg(
                QuoteIdentifier(list.Table()), field.colExpression, Declaration(draft.kind)));
            field.aliasName = field.aliasName.isEmpty() ? field.colExpression : field.aliasName;
            field.colExpression = list.ExpressionFor(field.colExpression);
            field.AddToDatabase(db);
        } else {
            field.UpdateDatabase(db);
        }
    }

    // Fields are deleted last, so that no new one is given the ID of an old one.
    for (const ListFieldsClass& field : dropped)
        db.Execute("DELETE FROM ListFields WHERE ID = ?", field.ID);
    for (const QString& column : droppedColumns)
        RemoveFieldsShowing(list, column);
    ColumnSets::FollowFields(db, list.Id(), before);

    InputList changed = list;
    changed.LoadColumns();
    KeepSort(list, changed);
    transaction.Commit();
    list = changed;
}

} // namespace quillory::ListStructure
