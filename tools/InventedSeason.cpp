#include "tools/InventedSeason.h"

#include "platform/Dates.h"
#include "reports/ExchangeText.h"

#include <QRandomGenerator>

#include <array>

namespace quillory {
namespace {

constexpr int kLineup = 9;

const QStringList kFirstNames = QString("Avery Blake Casey Devon Emery Finley Harper Jordan Kai Logan Morgan "
                                        "Noel Parker Quinn Riley Sasha Taylor")
                                    .split(u' ');
const QStringList kLastNames = QString("Alvarez Brooks Chen Dubois Eriksen Flores Gallo Hughes Ito Jensen "
                                       "Kowalski Lund Moreau Novak Okafor Patel Reyes Silva Tanaka")
                                   .split(u' ');
const QStringList kOpponents = QString("Herons Otters Comets Foxes Rockets Badgers Mariners").split(u' ');

template <typename List>
auto Cycled(const List& list, int index)
{
    return list[index % std::ssize(list)];
}

void AddPlayers(Database& db, int players)
{
    for (int player = 0; player < players; ++player) {
        db.Execute("INSERT INTO Players (First, Last, Jersey, Bats, Throws, Age) VALUES (?, ?, ?, ?, ?, ?)",
                   Cycled(kFirstNames, player * 5), Cycled(kLastNames, player), 2 + player * 7 % 41,
                   player % 4 ? "R" : "L", player % 5 ? "R" : "L", 15 + player % 3);
    }
}

// Returns the runs that the batter scored.
int AddBatter(Statement& insert, QRandomGenerator& random, int player, int game, int order)
{
    enum Outcome { Single, Double, Triple, HomeRun, Walk, StrikeOut, Out };
    constexpr std::array kPercentUpTo = {17, 22, 23, 25, 34, 52};

    const bool batted = order <= kLineup;
    const int plate = batted ? random.bounded(3, 6) : 0;
    std::array<int, Out + 1> count{};
    for (int turn = 0; turn < plate; ++turn)
        ++count[std::ranges::upper_bound(kPercentUpTo, random.bounded(100)) - kPercentUpTo.begin()];

    const int hits = count[Single] + count[Double] + count[Triple];
    const int runs = count[HomeRun] + random.bounded(hits + count[Walk] + 1);
    const int putouts = batted ? random.bounded(5) : 0;
    const int assists = batted ? random.bounded(3) : 0;
    const int errors = batted && random.bounded(10) == 0 ? 1 : 0;
    insert.Execute({player, game, batted, order, order, plate, count[Single], count[Double], count[Triple],
                    count[HomeRun], count[Walk], count[StrikeOut], runs,
                    count[HomeRun] + random.bounded(hits + 1), putouts + assists + errors, putouts, assists,
                    errors});
    return runs;
}

void AddGame(Database& db, Statement& insertBatter, QRandomGenerator& random, int players, int game)
{
    int runs = 0;
    for (int place = 0; place < players; ++place)
        runs += AddBatter(insertBatter, random, (place + game / 2) % players + 1, game, place + 1);

    int allowed = random.bounded(10);
    allowed += allowed == runs ? 1 : 0;
    const bool won = runs > allowed;
    db.Execute("UPDATE Stats SET Pitched = 1, IP = 9, HitsAllowed = ?, RunsAllowed = ?, EarnedRuns = ?, "
               "WalksAllowed = ?, SO = ?, Wins = ?, Losses = ? WHERE GameID = ? AND BatOrder = 1",
               allowed + 3, allowed, allowed * 4 / 5, random.bounded(5), random.bounded(3, 11), won, !won,
               game);
    db.Execute(
        "INSERT INTO Games (ID, GameNo, GameDate, GameType, StartTime, Opponent, Location, Result, Score) "
        "VALUES (?1, ?1, ?2, 'League', '6:30 PM', ?3, ?4, ?5, ?6)",
        game, SqlDate(QDate(2025, 4, 1).addDays(game * 3)), Cycled(kOpponents, game),
        game % 2 ? "Home" : "Away", won ? "Won" : "Lost", u"%1-%2"_qs.arg(runs).arg(allowed));
}

} // namespace

std::unique_ptr<Document> InventSeason(int players, int games)
{
    std::unique_ptr<Document> document = Document::Create(Sport::baseball);
    Database& db = document->quilloryDB();
    QRandomGenerator random(2025);

    Transaction transaction(db);
    ExchangeText::Import(db, document->sport().DefaultReports());
    AddPlayers(db, players);
    Statement insertBatter =
        db.Prepare("INSERT INTO Stats (PlayerID, GameID, Batted, BatOrder, PitchOrder, Plate, Single, "
                   "Double, Triple, HomeRun, "
                   "Walks, StrikeOuts, Runs, RBI, TotalChances, Putouts, Assists, Errors) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int game = 1; game <= games; ++game)
        AddGame(db, insertBatter, random, players, game);
    transaction.Commit();
    return document;
}

} // namespace quillory
