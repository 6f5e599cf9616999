// The baseball values of a version-2 document, and the statistics that are worked out from them.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quillory {

namespace QuilloryGlobals {

inline constexpr int InningsForERA = 9;

} // namespace QuilloryGlobals

// By position. Custom values follow the named ones.
using StatValues = QList<float>;

// clang-format off
namespace Batting {
enum : quint8 { Plate, Single, Double, Triple, HomeRun, Runs, RBI, Walks, StrikeOuts, HitByPitch, StolenBases,
                CaughtStealing, Sacrifice, SafeOnError, TotalChances, Putouts, Assists, Errors, DoublePlays,
                Count };
}
namespace Pitching {
// IP counts outs in its tenths: 6.2 is six innings and two outs.
enum : quint8 { IP, HitsAllowed, RunsAllowed, EarnedRuns, WalksAllowed, SO, HBP, Strikes, Balls, WildPitches,
                Wins, Losses, Saves, Count };
}
// clang-format on

// The shortest plain text that reads back as the value.
QString StatText(float value);

// Between a number of outs and innings with outs in their tenths.
double OutsOf(float innings);
float InningsOf(double outs);

// One game's values, or a player's totals. A value that is missing counts as 0, and a ratio without a
// denominator is "--".
class StatLine {
public:
    virtual ~StatLine() = default;

    int GetAtBats() const;
    int GetHits() const;
    int GetTotalBases() const;
    QString GetAverage() const;
    QString GetOnBasePercentage() const;
    QString GetSlugging() const;
    QString GetOPS() const;
    QString GetFP() const;

    float GetIP() const; // three outs are carried into an inning
    QString GetStrikePct() const;
    QString GetERA() const;
    QString GetWHIP() const;
    QString GetWonLossRecord() const;
    QString GetSaves() const;

private:
    virtual const StatValues& BattingValues() const = 0;
    virtual const StatValues& PitchingValues() const = 0;

    double Bat(int position) const { return BattingValues().value(position); }
    double Pitch(int position) const { return PitchingValues().value(position); }
    double Innings() const;
    std::optional<double> OnBase() const;
    std::optional<double> Slugging() const;
};

} // namespace quillory
