#include "entry/rules/Games.h"

#include "model/db/RecordText.h"
#include "platform/Text.h"
#include "platform/Yield.h"

namespace quillory::Games {

using namespace DatabaseGlobals;

namespace {

// A row's values by their columns.
using Row = QMap<QString, Value>;

Values ValuesOf(const Row& row)
{
    return {row.begin(), row.end()};
}

RowId Insert(Database& db, const QString& table, const Row& row)
{
    if (row.isEmpty()) {
        db.Execute("INSERT INTO " + table + " DEFAULT VALUES");
    } else {
        db.Execute(u"INSERT INTO %1 (%2) VALUES (%3)"_qs.arg(table, QuoteIdentifiers(row.keys()),
                                                             QStringList(row.size(), "?").join(u',')),
                   ValuesOf(row));
    }
    return db.LastRowId();
}

Row NewGame(Database& db, std::optional<RowId> like)
{
    Row game = {{"GameNo", db.QueryValue("SELECT count(*) + 1 FROM Games")},
                {"Opponent", "[Team]"},
                {"Result", "Won or Lost"},
                {"Score", "xx-xx"}};
    if (like) {
        for (const Record model : db.Query("SELECT * FROM Games WHERE ID = ?", *like)) {
            game["GameNo"] = model["GameNo"].Int() + qint64(1);
            for (const char* column :
                 {"GameType", "StartTime", "DayOrNight", "Location", "Opponent", "Result", "Score"})
                game[column] = model[column].Text();
        }
    }
    const QStringList columns = GetTableColumnNames(db, "Games", Key::Without);
    game.removeIf([&](Row::iterator cell) { return !columns.contains(cell.key(), Qt::CaseInsensitive); });
    return game;
}

// A statistics row with nothing counted yet. Check boxes are left to their declared defaults.
Row AutoInitStats(Database& db)
{
    Row stats;
    for (const ColumnSchema& column : db.FieldSchema("Stats")) {
        if (column.IsPrimary || column.Type == FieldType::Boolean)
            continue;
        const bool isNumber = IsWholeNumberType(column.Type) || IsDecimalType(column.Type);
        stats[column.ColumnName] = isNumber ? Value(0) : Value(" ");
    }
    return stats;
}

void AddPlayerStatsForGame(Database& db, const SportInterface& sport, const RecordSet& players, RowId game,
                           std::optional<RowId> like)
{
    Row stats = AutoInitStats(db);
    stats["GameID"] = game;
    int position = 0;
    for (const Record player : players) {
        stats["PlayerID"] = player[0];
        if (like) {
            // The "+" keeps the engine from going through all of the player's games.
            const RecordSet earlier =
                db.Query("SELECT * FROM Stats WHERE GameID = ? AND +PlayerID = ?", *like, player[0]);
            for (const StatsListSetup& list : sport.StatsLists()) {
                stats[list.OrderCol] = earlier.IsEmpty() ? players.RecordCount() : earlier[0][list.OrderCol];
                stats[list.CheckedCol] = earlier[0][list.CheckedCol].Bool();
            }
        } else {
            stats[sport.StatsLists()[0].OrderCol] = ++position;
        }
        Insert(db, "Stats", stats);
        Yield();
    }
}

void Renumber(Database& db, const QString& table, const QString& column, const QList<RowId>& rows)
{
    Transaction transaction(db);
    Statement update =
        db.Prepare(u"UPDATE %1 SET %2 = ? WHERE ID = ?"_qs.arg(table, QuoteIdentifier(column)));
    int number = 0;
    for (const RowId row : rows)
        update.Execute({++number, row});
    transaction.Commit();
}

} // namespace

std::optional<RowId> AddGame(Database& db, const SportInterface& sport, std::optional<RowId> like)
{
    const RecordSet players = db.Query("SELECT ID FROM Players ORDER BY ID");
    if (players.IsEmpty())
        return std::nullopt;

    Transaction transaction(db);
    const RowId game = Insert(db, "Games", NewGame(db, like));
    AddPlayerStatsForGame(db, sport, players, game, like);
    transaction.Commit();
    return game;
}

RowId DuplicateGame(Database& db, RowId game)
{
    // Copies the rows where `where` is the game, with `id` in the place of that column.
    const auto copy = [&](const QString& table, const QString& where, const Value& id) {
        QStringList columns = GetTableColumnNames(db, table, Key::Without);
        columns.removeIf([&](const QString& column) { return EqualsNoCase(column, where); });
        const QString others = columns.isEmpty() ? QString() : u',' + QuoteIdentifiers(columns);
        db.Execute(
            u"INSERT INTO %1 (%2%3) SELECT ?%3 FROM %1 WHERE %2 = ? ORDER BY ID"_qs.arg(table, where, others),
            id, game);
    };

    Transaction transaction(db);
    copy("Games", "ID", Value());
    if (db.RowsChanged() == 0)
        throw Error("This game no longer exists.");
    const RowId duplicate = db.LastRowId();
    copy("Stats", "GameID", duplicate);
    transaction.Commit();
    return duplicate;
}

void RemoveGames(Database& db, const QList<RowId>& games)
{
    Transaction transaction(db);
    for (const RowId game : games) {
        db.Execute("DELETE FROM Stats WHERE GameID = ?", game);
        db.Execute("DELETE FROM Games WHERE ID = ?", game);
        Yield();
    }
    transaction.Commit();
}

Linked AddPlayersToGames(Database& db, const SportInterface& sport, const RecordSet& players,
                         const QList<RowId>& games)
{
    Linked linked;
    Transaction transaction(db);
    for (const Record player : players) {
        const Value& id = player["ID"];
        Row stats = {{"PlayerID", id}};
        for (const StatsListSetup& list : sport.StatsLists())
            stats[list.OrderCol] = id;

        for (const RowId game : games) {
            if (db.Query("SELECT ID FROM Stats WHERE GameID = ? AND +PlayerID = ?", game, id).IsEmpty()) {
                stats["GameID"] = game;
                Insert(db, "Stats", stats);
                ++linked.added;
            } else {
                linked.report += u"%1 %2 (ID=%3) is already linked to Game (ID=%4)\n"_qs.arg(
                    player["First"].Text(), player["Last"].Text(), id.Text(), QString::number(game));
            }
            Yield();
        }
    }
    transaction.Commit();
    return linked;
}

bool RenumberGames(Database& db, const QList<RowId>& games)
{
    if (!db.FindColumn("Games", "GameNo"))
        return false;
    Renumber(db, "Games", "GameNo", games);
    return true;
}

void RenumberStats(Database& db, const QString& orderColumn, const QList<RowId>& rows)
{
    Renumber(db, "Stats", orderColumn, rows);
}

void UpdateGame(Database& db, RowId game, const QMap<QString, Value>& values)
{
    if (values.isEmpty())
        return;
    QStringList assignments;
    for (const QString& column : values.keys())
        assignments << QuoteIdentifier(column) + " = ?";
    Values bound = ValuesOf(values);
    bound.emplace_back(game);
    db.Execute("UPDATE Games SET " + assignments.join(u',') + " WHERE ID = ?", bound);
    if (db.RowsChanged() == 0)
        throw Error("This game no longer exists.");
}

} // namespace quillory::Games
