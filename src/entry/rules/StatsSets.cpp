#include "entry/rules/StatsSets.h"

#include "grids/rules/ColumnSets.h"
#include "model/db/Variables.h"
#include "model/lists/ListClass.h"
#include "platform/Text.h"

#include <algorithm>

namespace quillory::StatsSets {

using namespace DatabaseGlobals;

namespace {

constexpr auto kCurrentSet = "Selected Set lbStats";
constexpr RowId kLists[] = {kFirstStatsList, kSecondStatsList};

} // namespace

QStringList Names(Database& db)
{
    return ColumnSets::GetSetsArray(db, kFirstStatsList);
}

QString CurrentName(Database& db)
{
    return GetVariable(db, kCurrentSet);
}

qsizetype CurrentIndex(Database& db)
{
    const QStringList names = Names(db);
    const QString current = CurrentName(db);
    if (names.contains(current))
        return names.indexOf(current);
    const auto found =
        std::ranges::find_if(names, [&](const QString& name) { return EqualsNoCase(name, current); });
    return found == names.end() ? -1 : found - names.begin();
}

void Save(Database& db, const QString& name)
{
    Transaction transaction(db);
    for (const RowId list : kLists)
        ColumnSets::SaveSet(db, list, name);
    transaction.Commit();
}

void Create(Database& db, const QString& name)
{
    Transaction transaction(db);
    SetVariable(db, kCurrentSet, name);
    Save(db, name);
    transaction.Commit();
}

void Choose(Database& db, const QString& name)
{
    Transaction transaction(db);
    SetVariable(db, kCurrentSet, name);
    for (const RowId list : kLists)
        ColumnSets::LoadSet(db, list, name);
    transaction.Commit();
}

void DeleteCurrent(Database& db)
{
    Transaction transaction(db);
    if (const qsizetype current = CurrentIndex(db); current >= 0) {
        const QString name = Names(db).at(current);
        for (const RowId list : kLists)
            ColumnSets::DeleteSet(db, list, name);
    }
    SetVariable(db, kCurrentSet, "");
    transaction.Commit();
}

void UpdateCurrent(Database& db)
{
    if (const qsizetype current = CurrentIndex(db); current >= 0 && !CurrentName(db).isEmpty())
        Save(db, Names(db).at(current));
}

std::optional<QString> Neighbour(Database& db, bool forward)
{
    const QStringList names = Names(db);
    if (names.isEmpty())
        return std::nullopt;
    if (CurrentName(db).isEmpty())
        return forward ? names.first() : names.last();
    const qsizetype current = CurrentIndex(db);
    if (current < 0)
        return CurrentName(db);
    return names[(current + (forward ? 1 : names.size() - 1)) % names.size()];
}

} // namespace quillory::StatsSets
