#include "grids/rules/ColumnSets.h"

#include "model/db/Variables.h"
#include "model/util/Strings.h"

#include <QSet>

namespace quillory::ColumnSets {

using namespace DatabaseGlobals;

namespace {

QString VariableName(RowId list, const QString& name = {})
{
    return "Saved Set " + QString::number(list) + name;
}

// The IDs of the fields that a set shows.
QSet<RowId> ShownBy(const QString& stored, const QList<ListFieldsClass>& fields)
{
    const QStringList flags = stored.split(u',');
    QSet<RowId> shown;
    for (qsizetype at = 0; at < fields.size(); ++at) {
        if (Globals::boolvalue(flags.value(at)))
            shown << fields[at].ID;
    }
    return shown;
}

void Store(Database& db, RowId list, const QString& name, const QList<ListFieldsClass>& fields)
{
    QStringList flags;
    for (const ListFieldsClass& field : fields)
        flags << Globals::boolStr(field.Show);
    if (!flags.isEmpty())
        SetVariable(db, VariableName(list, name), flags.join(u','));
}

} // namespace

QStringList GetSetsArray(Database& db, RowId list)
{
    const QString prefix = VariableName(list);
    QStringList names;
    for (const Record row :
         db.Query("SELECT Name FROM Variables WHERE Name GLOB ? ORDER BY ID", prefix + u'*'))
        names << row[0].Text().mid(prefix.size());
    return names;
}

void SaveSet(Database& db, RowId list, const QString& name)
{
    Store(db, list, name, LoadListFields(db, list));
}

void DeleteSet(Database& db, RowId list, const QString& name)
{
    DeleteVariable(db, VariableName(list, name));
}

bool LoadSet(Database& db, RowId list, const QString& name)
{
    const QString stored = GetVariable(db, VariableName(list, name));
    if (stored.isEmpty())
        return false;

    const QList<ListFieldsClass> fields = LoadListFields(db, list);
    const QSet<RowId> shown = ShownBy(stored, fields);
    Transaction transaction(db);
    for (const ListFieldsClass& field : fields)
        db.Execute("UPDATE ListFields SET Show = ? WHERE ID = ?", shown.contains(field.ID), field.ID);
    transaction.Commit();
    return true;
}

void FollowFields(Database& db, RowId list, const QList<ListFieldsClass>& before)
{
    QList<ListFieldsClass> fields = LoadListFields(db, list);
    Transaction transaction(db);
    for (const QString& name : GetSetsArray(db, list)) {
        const QSet<RowId> shown = ShownBy(GetVariable(db, VariableName(list, name)), before);
        for (ListFieldsClass& field : fields)
            field.Show = shown.contains(field.ID);
        Store(db, list, name, fields);
    }
    transaction.Commit();
}

} // namespace quillory::ColumnSets
