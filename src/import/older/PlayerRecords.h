// The players and their games, as a version-2 document stores them.
#pragma once

#include "import/older/PlayerClass.h"
#include "model/kvstore/FileClass.h"

namespace quillory {

// All four throw Error for a malformed game, and for a count that the store cannot hold.
GameClass Get_Games(const FileClass& store, const QString& prefix);
QList<GameClass> Get_Games_Array(const FileClass& store, const QString& key);
PlayerClass Get_Players(const FileClass& store, const QString& prefix);
QList<PlayerClass> Get_Players_Array(const FileClass& store, const QString& key);

} // namespace quillory
