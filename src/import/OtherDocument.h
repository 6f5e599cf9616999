// Reads the players, games and statistics of another document, and makes them fit behind this one's.
#pragma once

#include "import/Lines.h"

namespace quillory {

// A document of the current kind, which is only read. Nothing when the file is none, or when one of the three
// tables is missing or empty.
std::optional<Source> ReadVersion3(const QString& path);

// Throws Error when two players or two games have one ID, for their statistics could not be told apart.
void RequireDistinctIDs(const Source& source);

// Gives the players and games the IDs after the highest in `db`, and their statistics follow them. Throws
// Error for statistics of a player or game that is not there.
void Renumber(Source& source, Database& db);

// The other way to make room: removes the document's own statistics, games and players.
void EraseSeason(Database& db);

} // namespace quillory
