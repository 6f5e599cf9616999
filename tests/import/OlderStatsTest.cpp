#include "import/older/PlayerClass.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"

namespace quillory {
namespace {

QString Shown(QString row)
{
    row.replace(u'\t', u' ');
    return row;
}

// 2 for 4 with a walk and an error; a win over six innings and two outs.
GameClass GoodGame(int type = 1)
{
    GameClass game;
    game.pitched = true;
    game.gameType = type;
    game.bStats = {5, 1, 1, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 10, 9, 0, 1, 0, 77};
    game.pStats = {6.2F, 5, 3, 2, 2, 8, 0, 60, 40, 0, 1, 0, 0};
    return game;
}

TEST(OlderStats, OfOneGame)
{
    GameClass game = GoodGame();
    EXPECT_EQ(game.GetABs(), 4);
    EXPECT_EQ(Shown(game.GetBatDSstats()), "2 .500 .600 3 .750 1.350 .900");
    EXPECT_EQ(Shown(game.GetPitchDSstats()), "60% 2.70 1-0 0 1.05");

    for (const auto& [stored, innings] : {std::pair{6.3F, 7.F}, {6.4F, 7.1F}, {2.9F, 5.F}, {0.1F, 0.1F}}) {
        game.pStats[Pitching::IP] = stored;
        EXPECT_EQ(game.GetIP(), innings);
    }

    game.pitched = false;
    game.ClearStats();
    EXPECT_EQ(game.GetHits(), 2);
    EXPECT_EQ(Shown(game.GetPitchDSstats()), "-- -- 0-0 0 --");
    EXPECT_EQ(Shown(GameClass(5, -1).GetBatDSstats()), "0 -- -- 0 -- .000 --");
}

TEST(OlderStats, OfAPlayersLatestGames)
{
    PlayerClass player;
    player.first = "Ann";
    player.last = "Lee";
    player.jersey = "7";
    player.games = {GoodGame(), GoodGame(), GoodGame(2), GoodGame(GameClass::kExhibition)};
    player.games[1].batted = false;

    player.SumUp(PlayerClass::kAnyType, 2);
    const QString batting = "4 6 .750 .600 8 10 2 2 0 0 4 0 2 0 0 0 0 0 0 1.350 20 18 0 2 0 .900";
    const QString pitching = "13.1 10 6 4 4 16 0 120 80 0 60% 2-0 0 1.05";
    EXPECT_EQ(Shown(player.GetDSBatting("*", false, 4)), "Lee, Ann* .500 1 " + batting + " 7      154");
    EXPECT_EQ(Shown(player.GetDSpitching({}, false, 4)), "Lee, Ann 2.70 2 " + pitching + " 7     ");
    EXPECT_EQ(Shown(player.GetGameResultsDS(9)), ".500 9 " + batting + " 2.70 9 " + pitching);
    EXPECT_EQ(Shown(player.GetDSBatting({}, false, 3)), "Lee, Ann .500");

    player.SumUp(PlayerClass::kEveryGame, 10);
    EXPECT_EQ(player.GetGamesPitched(PlayerClass::kEveryGame), 4);
    EXPECT_EQ(player.GetGamesPitched(PlayerClass::kAnyType), 3);
    EXPECT_EQ(player.GetGamesPitched(GameClass::kExhibition), 0);
    player.includeExhibitionGames = true;
    EXPECT_EQ(player.GetGamesPitched(GameClass::kExhibition), 1);
}

TEST(OlderStats, MissingTotalsAreReportedAndDecisionsAreReadByTheirLetter)
{
    const ScriptedUser user;
    EXPECT_EQ(Shown(PlayerClass().GetDSpitching({}, true, 1)).trimmed(), "-- 0 0.0 -- 0-0 0 --");
    EXPECT_THAT(user.messages, ElementsAre("Problem with GetStats method."));

    EXPECT_EQ(
        PlayerClass::GetStatWins("w") + PlayerClass::GetStatSaves("S") + PlayerClass::GetStatLosses("L"), 3);
    EXPECT_EQ(PlayerClass::GetStatWins("L, S"), 0);
}

} // namespace
} // namespace quillory
