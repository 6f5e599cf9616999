#include "import/older/GameClass.h"

namespace quillory {

GameClass::GameClass(int lastBattingIndex, int lastPitchingIndex)
    : bStats(std::max(lastBattingIndex + 1, 0)), pStats(std::max(lastPitchingIndex + 1, 0))
{
}

void GameClass::ClearStats()
{
    if (!batted)
        bStats.fill(0);
    if (!pitched)
        pStats.fill(0);
}

QString GameClass::GetBatDSstats() const
{
    const QStringList fields = {QString::number(GetHits()),
                                GetAverage(),
                                GetOnBasePercentage(),
                                QString::number(GetTotalBases()),
                                GetSlugging(),
                                GetOPS(),
                                GetFP()};
    return fields.join(u'\t');
}

QString GameClass::GetPitchDSstats() const
{
    return QStringList{GetStrikePct(), GetERA(), GetWonLossRecord(), GetSaves(), GetWHIP()}.join(u'\t');
}

} // namespace quillory
