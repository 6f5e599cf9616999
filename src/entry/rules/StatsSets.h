// The column sets of the statistics page: each covers both lists, and one of them may be current.
#pragma once

#include "platform/Database.h"

namespace quillory::StatsSets {

// In the order in which they were first saved.
QStringList Names(Database& db);

QString CurrentName(Database& db);

// The current set's place among Names(), or -1. An exact name wins over one that differs in case.
qsizetype CurrentIndex(Database& db);

// Stores the columns that are shown now. `Create` also makes the set current.
void Save(Database& db, const QString& name);
void Create(Database& db, const QString& name);

// Makes a set current and shows its columns.
void Choose(Database& db, const QString& name);

void DeleteCurrent(Database& db);

// After the user has changed the shown columns: the current set, if there is one, follows.
void UpdateCurrent(Database& db);

// The set after or before the current one, going round; nothing when there are no sets.
std::optional<QString> Neighbour(Database& db, bool forward);

} // namespace quillory::StatsSets
