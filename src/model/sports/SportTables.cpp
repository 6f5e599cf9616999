#include "model/sports/SportTables.h"

#include "model/Resources.h"

namespace quillory {
namespace {

// Columns of one kind, from their blank-separated names. Each definition is led by a comma.
QString Columns(const QString& names, const QString& declaration)
{
    QString definitions;
    for (const QString& name : names.split(u' '))
        definitions += ", " + name + u' ' + declaration;
    return definitions;
}

// clang-format off
QString Texts(const QString& names)     { return Columns(names, "varchar"); }
QString Integers(const QString& names)  { return Columns(names, "integer"); }
QString Counts(const QString& names)    { return Columns(names, "integer NOT NULL DEFAULT '0'"); }
QString Decimals(const QString& names)  { return Columns(names, "double NOT NULL DEFAULT '0'"); }
QString Ticked(const QString& names)    { return Columns(names, "boolean NOT NULL DEFAULT '1'"); }
QString Unticked(const QString& names)  { return Columns(names, "boolean NOT NULL DEFAULT '0'"); }
QString Positions(const QString& names) { return Columns(names, "varchar NOT NULL DEFAULT ' '"); }
// clang-format on

SportDefinition Baseball()
{
    return {
        .id = Sport::baseball,
        .schemaVersion = 14,
        .data = Resources::baseball_data,
        .defaultReports = Resources::DefaultReportsBaseball,
        .playerColumns = Texts("Bats Throws"),
        .statsColumns = Ticked("Batted") +
                        Counts("BatOrder Plate Single Double Triple HomeRun Runs RBI Walks StrikeOuts "
                               "HitByPitch Interference StolenBases CaughtStealing Sacrifice SafeOnError "
                               "TotalChances Putouts Assists Errors DoublePlays") +
                        Unticked("Pitched") + Counts("PitchOrder") + Decimals("IP") +
                        Counts("HitsAllowed RunsAllowed EarnedRuns WalksAllowed SO HBP Balls Strikes "
                               "WildPitches Wins Losses Saves Result") +
                        Positions("Position") + Counts("FieldersChoice") +
                        Positions("PosInn1 PosInn2 PosInn3 PosInn4 PosInn5 PosInn6") + Counts("SacrificeFly"),
        .statsLists = {{
            {"Batting/Fielding Statistics", "Modify Batting/Fielding Stats...", "BatOrder", "Batted", 3},
            {"Pitching Statistics", "Modify Pitching Stats...", "PitchOrder", "Pitched", 3},
        }},
        .upgrades = BaseballUpgrades(),
    };
}

SportDefinition Basketball()
{
    return {
        .id = Sport::basketball,
        .schemaVersion = 3,
        .data = Resources::basketball_data,
        .defaultReports = Resources::DefaultReportsBasketball,
        .playerColumns = Texts("Address"),
        .statsColumns = Ticked("Played") + Unticked("Started") + Counts("OffenseOrder") +
                        Positions("Position") +
                        Counts("Minutes DefenseOrder FG2Made FG2Attempted FTMade FTAttempted FG3Made "
                               "FG3Attempted DRebounds ORebounds Assists Turnovers Steals Blocks Fouls "
                               "TechnicalFouls Disqualified"),
        .statsLists = {{
            {"Offensive Statistics", "Modify Offensive Stats...", "OffenseOrder", "Played", 3},
            {"Defensive Statistics", "Modify Defensive Stats...", "DefenseOrder", "Started", 3},
        }},
        .upgrades = BasketballUpgrades(),
    };
}

SportDefinition Soccer()
{
    return {
        .id = Sport::soccer,
        .schemaVersion = 3,
        .data = Resources::soccer_data,
        .defaultReports = Resources::DefaultReportsSoccer,
        .playerColumns = Texts("Address"),
        .statsColumns =
            Ticked("Played") + Unticked("Started Goalkeeper") + Counts("OffenseOrder") +
            Positions("Position") +
            Counts("Minutes DefenseOrder PeriodsPlayed ShotsAtGoal ShotsOnGoal GoalsScored Assists "
                   "PenaltyKickGoals PenaltyKickAttempts CornerKickGoals CornerKickAttempts "
                   "GameWinningGoals Offsides Fouls BadThrowIns YellowCard RedCard DirectKickGoals "
                   "DirectKickAttempts IndirectKicks Steals Tackles BlockedShots GoalsAllowed Saves "
                   "Wins Losses Ties Shutouts ShotsFaced PKBlocked PKFaced"),
        .statsLists = {{
            {"Scoring Stats", "Modify Scoring Stats...", "OffenseOrder", "Played", 4},
            {"Goalkeeper Stats", "Modify Goalkeeper Stats...", "DefenseOrder", "Goalkeeper", 3},
        }},
        .upgrades = SoccerUpgrades(),
    };
}

QString Table(const QString& name, const QString& columns)
{
    return "CREATE TABLE " + name + " (ID integer NOT NULL PRIMARY KEY" + columns + u')';
}

} // namespace

const SportDefinition& DefinitionOf(Sport sport)
{
    static const std::array definitions = {Baseball(), Basketball(), Soccer()};
    for (const SportDefinition& definition : definitions) {
        if (definition.id == sport)
            return definition;
    }
    throw Error("This file is for a sport that this version of Quillory does not know.");
}

QStringList CreateStatements(const SportDefinition& sport)
{
    const QString show = Columns("Show", "boolean");
    return {
        Table("Players", Ticked("Active") + Texts("First Last Jersey Email Phone") + sport.playerColumns +
                             Texts("Height Weight Age")),
        Table("Variables", Texts("Name Value")),
        Table("Games", Integers("GameNo") + Columns("GameDate", "date") +
                           Texts("GameType StartTime DayOrNight Opponent Location Result Score")),
        Table("Stats", Columns("PlayerID GameID", "integer NOT NULL") + sport.statsColumns),
        Table("Lists", Texts("Name TableName") + Integers("Type") + Texts("sqlSelect") + show +
                           Integers("sortCol sortDir listOrder groupWithNext")),
        Table("ListFields", Integers("ListID") + Texts("colExpression aliasName") +
                                Integers("Alignment fieldOrder") + show + Texts("colWidth Format")),
    };
}

} // namespace quillory
