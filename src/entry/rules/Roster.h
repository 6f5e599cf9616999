// Adding and removing players. Each change is all or nothing.
#pragma once

#include "platform/Database.h"

namespace quillory::Roster {

// A player with placeholder names: "First4" "Last4" for the fourth.
RowId AddPlayer(Database& db);

// Their statistics go with them.
void RemovePlayers(Database& db, const QList<RowId>& players);

// Every column of these players, in the table's order.
RecordSet Players(Database& db, const QList<RowId>& players);

} // namespace quillory::Roster
