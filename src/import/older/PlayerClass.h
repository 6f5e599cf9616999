// One player of a version-2 document, with a record for each of the document's games.
#pragma once

#include "import/Lines.h"
#include "import/older/GameClass.h"

namespace quillory {

// How many batting and pitching values each line of statistics has.
struct StatWidths {
    qsizetype batting = Batting::Count;
    qsizetype pitching = Pitching::Count;
};

// The statistics are those of the totals, which stay empty until SumUp().
class PlayerClass : public StatLine {
public:
    // Kinds of game to ask for, besides a game's own.
    static constexpr int kEveryGame = -1;
    static constexpr int kAnyType = 4; // exhibition games only if they are included

    QString first;
    QString last;
    int id = 0;
    QString jersey;
    QString height;
    QString weight;
    QList<GameClass> games; // a record's place is the number of its game
    QString bats;
    QString throws;
    QString age;
    StatValues bStatTot;
    StatValues pStatTot;
    bool includeExhibitionGames = false;

    // The lines that go into the tables Players and Stats, where IDs and orders count from 1.
    Lines SaveAsTextPlayerInfo(bool withHeader) const;
    Lines SaveAsTextStatInfo(bool withHeader, bool convertInnings, StatWidths widths) const;

    // The last index of the first game's batting (0) or pitching (1) values; -1 without games.
    int UBoundStats(int kind) const;
    bool RightGameType(const GameClass& game, int wantedType) const;

    // Totals the latest games of a kind. The game counts then look at as many.
    void SumUp(int wantedType, int latestGames);
    int GetGamesPlayed(int wantedType) const;
    int GetGamesPitched(int wantedType) const;

    // Rows for display, their fields joined by Tabs. Unless `showAll`, the row of a player without such games
    // ends after the name and one figure.
    QString GetDSBatting(const QString& marker, bool showAll, int wantedType) const;
    QString GetDSpitching(const QString& marker, bool showAll, int wantedType) const;
    QString GetGameResultsDS(int gameCount) const;

    // 1 if a pitcher's decision, such as "W", is of that kind.
    static float GetStatWins(const QString& decision);
    static float GetStatSaves(const QString& decision);
    static float GetStatLosses(const QString& decision);

private:
    const StatValues& BattingValues() const override { return bStatTot; }
    const StatValues& PitchingValues() const override { return pStatTot; }

    QList<GameClass> LatestGames(int wantedType) const;
    QString Name() const;
    QStringList Particulars() const;
    QStringList BattingFields(int gameCount) const;
    QStringList PitchingFields(int gameCount) const;

    int gameNum = 0;
};

} // namespace quillory
