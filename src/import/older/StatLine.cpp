#include "import/older/StatLine.h"

#include "platform/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quillory {
namespace {

using namespace Batting;
using namespace Pitching;

constexpr int kOutsPerInning = 3;

std::optional<double> Ratio(double numerator, double denominator)
{
    return denominator == 0 ? std::nullopt : std::optional(numerator / denominator);
}

QString RatioText(std::optional<double> ratio, const QString& pattern = "#.000")
{
    return ratio ? FormatNumber(*ratio, pattern) : "--";
}

} // namespace

QString StatText(float value)
{
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    return QLatin1String(digits.begin(), written.ptr);
}

double OutsOf(float innings)
{
    const double whole = std::floor(innings);
    return whole * kOutsPerInning + std::round((innings - whole) * 10);
}

float InningsOf(double outs)
{
    const double whole = std::floor(outs / kOutsPerInning);
    return static_cast<float>(whole + (outs - whole * kOutsPerInning) / 10);
}

int StatLine::GetAtBats() const
{
    return ToInt(Bat(Plate) - Bat(Walks) - Bat(HitByPitch) - Bat(Sacrifice));
}

int StatLine::GetHits() const
{
    return ToInt(Bat(Single) + Bat(Double) + Bat(Triple) + Bat(HomeRun));
}

int StatLine::GetTotalBases() const
{
    return ToInt(Bat(Single) + 2 * Bat(Double) + 3 * Bat(Triple) + 4 * Bat(HomeRun));
}

QString StatLine::GetAverage() const
{
    return RatioText(Ratio(GetHits(), GetAtBats()));
}

QString StatLine::GetOnBasePercentage() const
{
    return RatioText(OnBase());
}

QString StatLine::GetSlugging() const
{
    return RatioText(Slugging());
}

QString StatLine::GetOPS() const
{
    return RatioText(OnBase().value_or(0) + Slugging().value_or(0));
}

QString StatLine::GetFP() const
{
    return RatioText(Ratio(Bat(TotalChances) - Bat(Errors), Bat(TotalChances)));
}

float StatLine::GetIP() const
{
    return InningsOf(OutsOf(PitchingValues().value(IP)));
}

QString StatLine::GetStrikePct() const
{
    return RatioText(Ratio(ToInt(Pitch(Strikes)), Pitch(Strikes) + Pitch(Balls)), "#%");
}

QString StatLine::GetERA() const
{
    return RatioText(Ratio(ToInt(Pitch(EarnedRuns) * QuilloryGlobals::InningsForERA), Innings()), "#0.00");
}

QString StatLine::GetWHIP() const
{
    return RatioText(Ratio(Pitch(WalksAllowed) + Pitch(HitsAllowed), Innings()), "#.00");
}

QString StatLine::GetWonLossRecord() const
{
    return StatText(PitchingValues().value(Wins)) + u'-' + StatText(PitchingValues().value(Losses));
}

QString StatLine::GetSaves() const
{
    return StatText(PitchingValues().value(Saves));
}

double StatLine::Innings() const
{
    return OutsOf(PitchingValues().value(IP)) / kOutsPerInning;
}

std::optional<double> StatLine::OnBase() const
{
    const double given = Bat(Walks) + Bat(HitByPitch);
    return Ratio(ToInt(GetHits() + given), ToInt(GetAtBats() + given + Bat(Sacrifice)));
}

std::optional<double> StatLine::Slugging() const
{
    return Ratio(GetTotalBases(), GetAtBats());
}

} // namespace quillory
