// Named choices of a list's shown columns, kept in the document's variables as a flag per field.
#pragma once

#include "model/lists/ListFieldsClass.h"

namespace quillory::ColumnSets {

// In the order in which they were first saved.
QStringList GetSetsArray(Database& db, RowId list);

void SaveSet(Database& db, RowId list, const QString& name);
void DeleteSet(Database& db, RowId list, const QString& name);

// Shows the set's fields and hides the others. False when there is no such set.
bool LoadSet(Database& db, RowId list, const QString& name);

// After the list's fields have been moved, added or removed: makes every set mean the fields that it meant
// while they stood as in `before`.
void FollowFields(Database& db, RowId list, const QList<ListFieldsClass>& before);

} // namespace quillory::ColumnSets
