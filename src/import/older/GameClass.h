// One player's part in one game of a version-2 document.
#pragma once

#include "import/older/StatLine.h"

#include <QStringList>

namespace quillory {

class GameClass : public StatLine {
public:
    static constexpr int kExhibition = 0;

    GameClass() = default;
    GameClass(int lastBattingIndex, int lastPitchingIndex);

    bool batted = true;
    bool pitched = false;
    StatValues bStats = StatValues(Batting::Count);
    int bOrder = 0; // both orders count from 0
    int pOrder = 0;
    StatValues pStats = StatValues(Pitching::Count);
    QStringList position;
    int gameType = kExhibition;

    // Zeroes the values of what the player did not do.
    void ClearStats();

    int GetABs() const { return GetAtBats(); }

    // Rows for display, their fields joined by Tabs.
    QString GetBatDSstats() const;
    QString GetPitchDSstats() const;

private:
    const StatValues& BattingValues() const override { return bStats; }
    const StatValues& PitchingValues() const override { return pStats; }
};

} // namespace quillory
