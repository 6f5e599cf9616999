#include "entry/rules/Roster.h"

#include "platform/Yield.h"

namespace quillory::Roster {

RowId AddPlayer(Database& db)
{
    const QString number = db.QueryValue("SELECT count(*) + 1 FROM Players").Text();
    db.Execute("INSERT INTO Players (First, Last) VALUES (?, ?)", "First" + number, "Last" + number);
    return db.LastRowId();
}

void RemovePlayers(Database& db, const QList<RowId>& players)
{
    Transaction transaction(db);
    for (const RowId player : players) {
        db.Execute("DELETE FROM Stats WHERE PlayerID = ?", player);
        db.Execute("DELETE FROM Players WHERE ID = ?", player);
        Yield();
    }
    transaction.Commit();
}

RecordSet Players(Database& db, const QList<RowId>& players)
{
    const QString places = QStringList(players.size(), "?").join(u',');
    return db.Query("SELECT * FROM Players WHERE ID IN (" + places + ") ORDER BY ID",
                    Values(players.begin(), players.end()));
}

} // namespace quillory::Roster
