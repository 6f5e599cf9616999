#include "entry/rules/Games.h"
#include "entry/rules/Roster.h"
#include "entry/rules/StatsSets.h"
#include "model/Document.h"
#include "model/db/TableRebuild.h"
#include "model/db/Variables.h"
#include "support/Rows.h"
#include "support/Test.h"

namespace quillory {
namespace {

class EntryRules : public testing::Test {
protected:
    EntryRules()
    {
        for (int player = 0; player < 3; ++player)
            Roster::AddPlayer(db);
    }

    RowId AddGame(std::optional<RowId> like = {}) { return Games::AddGame(db, sport, like).value(); }

    QStringList Everything()
    {
        return Rows(db, "SELECT * FROM Players") + Rows(db, "SELECT * FROM Games") +
               Rows(db, "SELECT * FROM Stats");
    }

    std::unique_ptr<Document> document = Document::Create(Sport::baseball);
    Database& db = document->quilloryDB();
    const SportInterface& sport = document->sport();
};

TEST_F(EntryRules, AFirstGameHasPlaceholdersAndThePlayersInOrder)
{
    db.Execute("ALTER TABLE Stats ADD COLUMN Note VARCHAR NOT NULL DEFAULT ''");
    AddGame();
    EXPECT_THAT(Rows(db, "SELECT GameNo, GameDate, Opponent, Result, Score FROM Games"),
                ElementsAre("1||[Team]|Won or Lost|xx-xx"));
    EXPECT_THAT(Rows(db, "SELECT PlayerID, BatOrder, PitchOrder, Batted, Pitched, IP, Note FROM Stats"),
                ElementsAre("1|1|0|1|0|0| ", "2|2|0|1|0|0| ", "3|3|0|1|0|0| "));

    Roster::RemovePlayers(db, {1, 2, 3});
    EXPECT_EQ(Games::AddGame(db, sport, {}), std::nullopt);
    EXPECT_THAT(Rows(db, "SELECT * FROM Stats"), IsEmpty());
}

TEST_F(EntryRules, AGameTakesAfterTheSelectedOne)
{
    AddGame();
    db.Execute(
        "UPDATE Games SET GameNo = 4, GameDate = '2024-04-13', Opponent = 'O''Hara', Location = 'Away'");
    db.Execute("UPDATE Stats SET BatOrder = 4 - PlayerID, Pitched = PlayerID = 2, Runs = 5");
    Roster::AddPlayer(db);
    AddGame(1);
    EXPECT_THAT(Rows(db, "SELECT GameNo, GameDate, Opponent, Location FROM Games WHERE ID = 2"),
                ElementsAre("5||O'Hara|Away"));
    EXPECT_THAT(Rows(db, "SELECT BatOrder, PitchOrder, Batted, Pitched, Runs FROM Stats WHERE GameID = 2"),
                ElementsAre("3|0|1|0|0", "2|0|1|1|0", "1|0|1|0|0", "4|4|0|0|0"));
}

TEST_F(EntryRules, GamesMakeDoWithTheColumnsThatAreLeft)
{
    for (const char* column : {"GameNo", "GameDate", "GameType", "StartTime", "DayOrNight", "Opponent",
                               "Location", "Result", "Score"}) {
        DatabaseGlobals::RemoveColumn(db, "Games", column);
        Games::DuplicateGame(db, AddGame(AddGame()));
    }
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM Stats").Int(), 9 * 3 * 3);
    EXPECT_FALSE(Games::RenumberGames(db, {1}));
}

TEST_F(EntryRules, ADuplicateEqualsItsGame)
{
    AddGame();
    db.Execute("UPDATE Stats SET Runs = ID, IP = 1.0 / 3");
    const RowId copy = Games::DuplicateGame(db, 1);
    EXPECT_THAT(Rows(db, "SELECT DISTINCT GameNo, Opponent FROM Games"), ElementsAre("1|[Team]"));

    Games::RemoveGames(db, {1});
    EXPECT_EQ(copy, 2);
    EXPECT_THAT(Rows(db, "SELECT GameID, PlayerID, Runs, IP = 1.0 / 3 FROM Stats"),
                ElementsAre("2|1|1|1", "2|2|2|1", "2|3|3|1"));
}

TEST_F(EntryRules, LinkingNamesThePlayersWhoWereInAGameAlready)
{
    AddGame();
    const RowId late = Roster::AddPlayer(db);
    AddGame();
    const Games::Linked linked = Games::AddPlayersToGames(db, sport, Roster::Players(db, {late}), {2, 1});
    EXPECT_EQ(linked.added, 1);
    EXPECT_EQ(linked.report, "First4 Last4 (ID=4) is already linked to Game (ID=2)\n");
    EXPECT_THAT(Rows(db, "SELECT BatOrder, PitchOrder, Batted FROM Stats WHERE GameID = 1 AND PlayerID = 4"),
                ElementsAre("4|4|1"));
}

TEST_F(EntryRules, AFailureHalfwayLeavesNothingBehind)
{
    AddGame(AddGame());
    db.Execute("DELETE FROM Stats WHERE GameID = 2");
    for (const char* failing :
         {"a BEFORE INSERT ON Stats WHEN new.PlayerID = 3", "b BEFORE DELETE ON Players WHEN old.ID = 2",
          "c BEFORE DELETE ON Games WHEN old.ID = 2", "d BEFORE UPDATE ON Games WHEN old.ID = 1",
          "e BEFORE UPDATE ON Stats WHEN old.ID = 1"})
        db.Execute(u"CREATE TRIGGER %1 BEGIN SELECT RAISE(FAIL, 'no'); END"_qs.arg(failing));

    const QStringList before = Everything();
    EXPECT_THROW(AddGame(), DatabaseError);
    EXPECT_THROW(Games::DuplicateGame(db, 1), DatabaseError);
    EXPECT_THROW(Games::AddPlayersToGames(db, sport, Roster::Players(db, {1, 3}), {2}), DatabaseError);
    EXPECT_THROW(Roster::RemovePlayers(db, {1, 2}), DatabaseError);
    EXPECT_THROW(Games::RemoveGames(db, {1, 2}), DatabaseError);
    EXPECT_THROW(Games::RenumberGames(db, {2, 1}), DatabaseError);
    EXPECT_THROW(Games::RenumberStats(db, "BatOrder", {3, 2, 1}), DatabaseError);
    EXPECT_EQ(Everything(), before);
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(EntryRules, SetsGoRoundInTheOrderTheyWereFirstSaved)
{
    using namespace StatsSets;
    EXPECT_EQ(Neighbour(db, true), std::nullopt);
    for (const char* name : {"C", "a", "A", "C"})
        Save(db, name);
    EXPECT_THAT(Names(db), ElementsAre("C", "a", "A"));

    const std::array<QString, 3> cases[] = {
        {"", "C", "A"}, {"c", "a", "A"}, {"a", "A", "C"}, {"A", "C", "a"}, {"gone", "gone", "gone"}};
    for (const auto& [current, next, previous] : cases) {
        Choose(db, current);
        EXPECT_EQ(Neighbour(db, true), next) << current;
        EXPECT_EQ(Neighbour(db, false), previous) << current;
    }

    Choose(db, "A");
    DeleteCurrent(db);
    EXPECT_THAT(Names(db), ElementsAre("C", "a"));
    EXPECT_FALSE(DatabaseGlobals::HasVariable(db, "Saved Set 4A"));
    EXPECT_EQ(CurrentName(db), "");
}

} // namespace
} // namespace quillory
