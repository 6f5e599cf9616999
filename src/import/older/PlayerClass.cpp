#include "import/older/PlayerClass.h"

#include "platform/Numbers.h"
#include "platform/UserInterface.h"

#include <cmath>

namespace quillory {
namespace {

QStringList Names(const QString& blankSeparated)
{
    return blankSeparated.split(u' ');
}

// Columns that version 2 had no values for.
QStringList UnfilledNames()
{
    return Names("Position FieldersChoice PosInn1 PosInn2 PosInn3 PosInn4 PosInn5 PosInn6 SacrificeFly");
}

Line StatsHeader(StatWidths widths)
{
    return LineOf(
        Names("PlayerID GameID Batted pitched BatOrder PitchOrder") +
        Names("Plate Single Double Triple HomeRun Runs RBI Walks StrikeOuts HitByPitch StolenBases "
              "CaughtStealing Sacrifice SafeOnError TotalChances Putouts Assists Errors DoublePlays") +
        QStringList(widths.batting - Batting::Count, "Custom") + UnfilledNames() +
        Names("IP HitsAllowed RunsAllowed EarnedRuns WalksAllowed SO HBP Strikes Balls WildPitches Wins "
              "Losses Saves") +
        QStringList(widths.pitching - Pitching::Count, "Custom"));
}

qint64 FromOne(qint64 fromZero)
{
    return fromZero + 1;
}

// 5.2 becomes five and two thirds.
float DecimalInnings(float innings)
{
    const double whole = std::floor(double(innings));
    return static_cast<float>(whole + static_cast<float>(innings - whole) * 3.3333333333);
}

void AppendPadded(Line& line, const StatValues& values, qsizetype width)
{
    for (qsizetype position = 0; position < width; ++position)
        line.emplace_back(StatText(values.value(position)));
}

void AddTo(StatValues& totals, const StatValues& values)
{
    totals.resize(std::max(totals.size(), values.size()));
    std::ranges::transform(values, totals, totals.begin(), std::plus());
}

// The values from one index to another; none when the first is the higher.
QStringList GetStats(int fromIndex, int toIndex, const StatValues& values)
{
    QStringList texts;
    for (int index = fromIndex; index <= toIndex; ++index) {
        if (index >= values.size()) {
            MsgBox("Problem with GetStats method.");
            return {};
        }
        texts << StatText(values[index]);
    }
    return texts;
}

float Mentions(const QString& decision, QChar letter)
{
    return decision.contains(letter, Qt::CaseInsensitive) ? 1 : 0;
}

} // namespace

Lines PlayerClass::SaveAsTextPlayerInfo(bool withHeader) const
{
    Lines lines;
    if (withHeader)
        lines.push_back(LineOf(Names("ID First Last Jersey Bats Throws Age Height Weight")));
    lines.push_back({FromOne(id), first, last});
    Append(lines.back(), Particulars());
    return lines;
}

Lines PlayerClass::SaveAsTextStatInfo(bool withHeader, bool convertInnings, StatWidths widths) const
{
    static const size_t unfilled = UnfilledNames().size();
    Lines lines;
    if (withHeader)
        lines.push_back(StatsHeader(widths));
    for (qsizetype number = 0; number < games.size(); ++number) {
        const GameClass& game = games[number];
        StatValues pitching = game.pStats;
        if (convertInnings && !pitching.isEmpty())
            pitching[Pitching::IP] = DecimalInnings(pitching[Pitching::IP]);

        Line line = {FromOne(id),  FromOne(number),      game.batted,
                     game.pitched, FromOne(game.bOrder), FromOne(game.pOrder)};
        AppendPadded(line, game.bStats, widths.batting);
        line.resize(line.size() + unfilled);
        AppendPadded(line, pitching, widths.pitching);
        lines.push_back(std::move(line));
    }
    return lines;
}

int PlayerClass::UBoundStats(int kind) const
{
    if (games.isEmpty())
        return -1;
    if (kind != 0 && kind != 1)
        return 0;
    return static_cast<int>((kind == 0 ? games.first().bStats : games.first().pStats).size()) - 1;
}

bool PlayerClass::RightGameType(const GameClass& game, int wantedType) const
{
    if (wantedType == kEveryGame)
        return true;
    if (game.gameType == GameClass::kExhibition && !includeExhibitionGames)
        return false;
    return wantedType == game.gameType || wantedType == kAnyType;
}

void PlayerClass::SumUp(int wantedType, int latestGames)
{
    gameNum = latestGames;
    bStatTot = StatValues(std::max<int>(Batting::Count, UBoundStats(0) + 1));
    pStatTot = StatValues(std::max<int>(Pitching::Count, UBoundStats(1) + 1));
    double outs = 0;
    for (const GameClass& game : LatestGames(wantedType)) {
        AddTo(bStatTot, game.bStats);
        AddTo(pStatTot, game.pStats);
        outs += OutsOf(game.GetIP());
    }
    pStatTot[Pitching::IP] = InningsOf(outs);
}

int PlayerClass::GetGamesPlayed(int wantedType) const
{
    return static_cast<int>(std::ranges::count_if(LatestGames(wantedType), &GameClass::batted));
}

int PlayerClass::GetGamesPitched(int wantedType) const
{
    return static_cast<int>(std::ranges::count_if(LatestGames(wantedType), &GameClass::pitched));
}

QString PlayerClass::GetDSBatting(const QString& marker, bool showAll, int wantedType) const
{
    QStringList fields = {Name() + marker, GetAverage()};
    if (const int played = GetGamesPlayed(wantedType); played > 0 || showAll)
        fields << BattingFields(played) << Particulars()
               << GetStats(Batting::Count, UBoundStats(0), bStatTot);
    return fields.join(u'\t');
}

QString PlayerClass::GetDSpitching(const QString& marker, bool showAll, int wantedType) const
{
    QStringList fields = {Name() + marker, GetERA()};
    if (const int pitched = GetGamesPitched(wantedType); pitched > 0 || showAll)
        fields << PitchingFields(pitched) << Particulars()
               << GetStats(Pitching::Count, UBoundStats(1), pStatTot);
    return fields.join(u'\t');
}

QString PlayerClass::GetGameResultsDS(int gameCount) const
{
    QStringList fields;
    fields << GetAverage() << BattingFields(gameCount) << GetERA() << PitchingFields(gameCount);
    return fields.join(u'\t');
}

float PlayerClass::GetStatWins(const QString& decision)
{
    return Mentions(decision, u'W');
}

float PlayerClass::GetStatSaves(const QString& decision)
{
    return Mentions(decision, u'S');
}

float PlayerClass::GetStatLosses(const QString& decision)
{
    return Mentions(decision, u'L');
}

QList<GameClass> PlayerClass::LatestGames(int wantedType) const
{
    QList<GameClass> latest;
    for (auto game = games.rbegin(); game != games.rend() && latest.size() < gameNum; ++game) {
        if (RightGameType(*game, wantedType))
            latest << *game;
    }
    return latest;
}

QString PlayerClass::Name() const
{
    return last.isEmpty() || first.isEmpty() ? last : last + ", " + first;
}

QStringList PlayerClass::Particulars() const
{
    return {jersey, bats, throws, age, height, weight};
}

QStringList PlayerClass::BattingFields(int gameCount) const
{
    QStringList fields = {QString::number(gameCount), QString::number(GetHits()),
                          QString::number(GetTotalBases())};
    fields << GetSlugging() << GetOnBasePercentage() << QString::number(GetAtBats());
    fields << GetStats(Batting::Plate, Batting::SafeOnError, bStatTot) << GetOPS();
    fields << GetStats(Batting::TotalChances, Batting::DoublePlays, bStatTot) << GetFP();
    return fields;
}

QStringList PlayerClass::PitchingFields(int gameCount) const
{
    QStringList fields = {QString::number(gameCount), FormatNumber(GetIP(), "##0.0")};
    fields << GetStats(Pitching::HitsAllowed, Pitching::WildPitches, pStatTot);
    fields << GetStrikePct() << GetWonLossRecord() << GetSaves() << GetWHIP();
    return fields;
}

} // namespace quillory
