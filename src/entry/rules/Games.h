// Adding, copying, removing and numbering games, with their statistics rows. Each change is all or nothing,
// and makes do with the columns that the user has left in table Games.
#pragma once

#include "model/sports/SportInterface.h"

#include <QMap>

namespace quillory::Games {

// A game with a statistics row for every player; nothing when there are no players. It takes its texts, the
// players' order and who takes part from the game `like`, if there is one.
std::optional<RowId> AddGame(Database& db, const SportInterface& sport, std::optional<RowId> like);

RowId DuplicateGame(Database& db, RowId game);
void RemoveGames(Database& db, const QList<RowId>& games);

struct Linked {
    int added = 0;
    QString report; // a line for every player who was in a game already
};

Linked AddPlayersToGames(Database& db, const SportInterface& sport, const RecordSet& players,
                         const QList<RowId>& games);

// Both number from 1 in the order given. False when the games have no number any more.
bool RenumberGames(Database& db, const QList<RowId>& games);
void RenumberStats(Database& db, const QString& orderColumn, const QList<RowId>& rows);

// The values are keyed by their columns.
void UpdateGame(Database& db, RowId game, const QMap<QString, Value>& values);

} // namespace quillory::Games
