#include "render/ReportTable.h"
#include "reports/ExchangeText.h"
#include "support/Test.h"
#include "tools/ReportSource.h"

namespace quillory {
namespace {

const QString kResources = QUILLORY_SOURCE_RESOURCES;

// Three players and two games, under the sport's default reports. Cy Cole never leaves the bench.
class Season {
public:
    explicit Season(Sport sport) : m_document(Document::Create(sport))
    {
        ExchangeText::Import(m_document->quilloryDB(), m_document->sport().DefaultReports());
        Insert("Players (First, Last, Jersey, Email, Phone) VALUES ('Ann', 'Abel', '7', 'ann@example.org', "
               "'555-0100'), "
               "(NULL, 'Bo', '00', NULL, NULL), ('Cy', 'Cole', '9', NULL, NULL)");
        Insert("Games (GameNo, GameDate, Opponent, Result, Score) VALUES (1, '2026-05-02 00:00:00', 'Owls', "
               "'Won', '3-1'), "
               "(2, 'to be set', 'Elks', 'Lost', '0-2')");
    }

    void Insert(const QString& rows) { m_document->quilloryDB().Execute("INSERT INTO " + rows); }

    // Each row's shown, non-empty cells, formatted and joined by blanks.
    QStringList Rows(const QString& name, RowId choice = 0)
    {
        Database& db = m_document->quilloryDB();
        const RowId id = db.QueryValue("SELECT ID FROM Lists WHERE Type > -1 AND Name = ?", name).Id();
        const ReportTable table = ReportTable::Run(db, id, choice);

        QStringList rows;
        for (int row = 0; row < table.RowCount(); ++row) {
            QStringList cells;
            for (const int column : table.VisibleColumns())
                cells << table.CellText(row, column);
            rows << cells.join(u' ').simplified();
        }
        return rows;
    }

private:
    std::unique_ptr<Document> m_document;
};

TEST(DefaultReports, TheFilesAreWhatTheirSourcesGenerate)
{
    for (const Sport sport : kSports) {
        EXPECT_TRUE(SportInterface(sport).DefaultReports() == ReportSource::Generate(kResources, sport))
            << ReportSource::GeneratedPath(kResources, sport) << " is out of date: run scripts/make-reports";
    }
}

TEST(DefaultReports, AMistakeInASourceIsRefused)
{
    const QString good = "report R\nkind Overall\nsort H\ncolumn H; 1*; center\n";
    EXPECT_NO_THROW(ReportSource::AddReports(*Document::Create(Sport::baseball), good));
    for (const char* line :
         {"column Hits; 1*; center", "column R; 1*; middle", "sort R", "option total", "kind Team"})
        EXPECT_THROW(ReportSource::AddReports(*Document::Create(Sport::baseball), good + line), Error)
            << line;
}

TEST(DefaultReports, Baseball)
{
    Season season(Sport::baseball);
    season.Insert(
        "Stats (PlayerID, GameID, Batted, Plate, Single, Double, Triple, HomeRun, Runs, RBI, Walks, "
        "HitByPitch, "
        "Sacrifice, SacrificeFly, Interference, StrikeOuts, StolenBases, Putouts, Assists, Errors, "
        "Pitched, IP, HitsAllowed, RunsAllowed, EarnedRuns, WalksAllowed, SO, Wins, Losses, Saves) VALUES "
        "(1,1, 1, 7, 1,1,0,0, 2,1, 1,1,1,1,0, 1,2, 3,1,1,  1, 5.666667, 4,2,1,2,6, 1,0,0),"
        "(1,2, 1, 6, 0,0,1,1, 1,3, 0,0,0,0,1, 2,0, 2,1,0,  1, 5,        7,3,3,1,4, 0,1,0),"
        "(2,1, 1, 1, 0,0,0,0, 1,0, 1,0,0,0,0, 0,0, 0,2,0,  1, 1.33,     0,0,0,1,2, 0,0,1),"
        "(3,1, 0, 0, 0,0,0,0, 0,0, 0,0,0,0,0, 0,0, 0,0,0,  0, 0,        0,0,0,0,0, 0,0,0)");

    // Bo's one plate appearance was a walk: without an at-bat he has no average.
    EXPECT_THAT(season.Rows("Batting"),
                ElementsAre("Abel, Ann 2 13 8 3 4 1 1 1 4 1 3 2 .500 .545 1.250 1.795",
                            "Bo 1 1 0 1 0 0 0 0 0 1 0 0 -- 1.000 -- 1.000",
                            "TOTALS 2 14 8 4 4 1 1 1 4 2 3 2 .500 .583 1.250 1.833"));
    EXPECT_THAT(season.Rows("Pitching"), ElementsAre("Abel, Ann 2 1 1 0 10.67 11 5 4 3 10 3.38 1.31",
                                                     "Bo 1 0 0 1 1.33 0 0 0 1 2 0.00 0.75",
                                                     "TOTALS 2 1 1 1 12.00 11 5 4 4 12 3.00 1.25"));
    EXPECT_THAT(season.Rows("Fielding"), ElementsAre("Abel, Ann 2 8 5 2 1 0 .875", "Bo 1 2 0 2 0 0 1.000",
                                                     "TOTALS 2 10 5 4 1 0 .900"));
    EXPECT_THAT(season.Rows("Batting Game Log", 1),
                ElementsAre("1 2026-05-02 Owls 7 3 2 2 1 0 0 1 1 1 2 .667",
                            "2 to be set Elks 6 5 1 2 0 1 1 3 0 2 0 .400",
                            "TOTALS 13 8 3 4 1 1 1 4 1 3 2 .500"));
    EXPECT_THAT(season.Rows("Pitching Game Log", 1),
                ElementsAre("1 2026-05-02 Owls 1 0 0 5.67 4 2 1 2 6 1.59",
                            "2 to be set Elks 0 1 0 5.00 7 3 3 1 4 5.40",
                            "TOTALS 1 1 0 10.67 11 5 4 3 10 3.38"));
    EXPECT_THAT(season.Rows("Box Score", 1),
                ElementsAre("Abel, Ann 7 3 2 2 1 0 0 1 1 1 2 1", "Bo 1 0 1 0 0 0 0 0 1 0 0 0",
                            "TOTALS 8 3 3 2 1 0 0 1 2 1 2 1"));
    EXPECT_THAT(season.Rows("Box Score Pitching", 1),
                ElementsAre("Abel, Ann 5.67 4 2 1 2 6 1 0 0", "Bo 1.33 0 0 0 1 2 0 0 1",
                            "TOTALS 7.00 4 2 1 3 8 1 0 1"));
}

TEST(DefaultReports, Basketball)
{
    Season season(Sport::basketball);
    season.Insert("Stats (PlayerID, GameID, Played, Minutes, FG2Made, FG2Attempted, FG3Made, FG3Attempted, "
                  "FTMade, FTAttempted, "
                  "ORebounds, DRebounds, Assists, Steals, Blocks, Turnovers, Fouls) VALUES "
                  "(1,1, 1, 30, 4,9, 2,5, 3,4, 1,5, 6,2,1, 3,4),"
                  "(1,2, 1, 25, 1,2, 0,0, 1,2, 2,1, 1,1,0, 2,1),"
                  "(2,1, 1, 10, 0,1, 1,3, 0,0, 0,2, 2,0,3, 1,5),"
                  "(2,2, 0,  0, 0,0, 0,0, 0,0, 0,0, 0,0,0, 0,0),"
                  "(3,1, 0,  0, 0,0, 0,0, 0,0, 0,0, 0,0,0, 0,0)");

    EXPECT_THAT(season.Rows("Totals"),
                ElementsAre("Abel, Ann 2 55 20 3 6 9 7 3 1 5 5", "Bo 1 10 3 0 2 2 2 0 3 1 5",
                            "TOTALS 2 65 23 3 8 11 9 3 4 6 10"));
    // Bo took no free throw.
    EXPECT_THAT(season.Rows("Shooting"),
                ElementsAre("Abel, Ann 7 16 43.8% 2 5 40.0% 4 6 66.7% 20", "Bo 1 4 25.0% 1 3 33.3% 0 0 -- 3",
                            "TOTALS 8 20 40.0% 3 8 37.5% 4 6 66.7% 23"));
    EXPECT_THAT(season.Rows("Averages"),
                ElementsAre("Abel, Ann 2 27.5 10.0 4.5 3.5 1.5 0.5", "Bo 1 10.0 3.0 2.0 2.0 0.0 3.0",
                            "TOTALS 2 32.5 11.5 5.5 4.5 1.5 2.0"));
    EXPECT_THAT(season.Rows("Game Log", 2),
                ElementsAre("1 2026-05-02 Owls 10 3 1 4 1 0 2 2 0 3 1 5", "TOTALS 10 3 1 4 1 0 2 2 0 3 1 5"));
    EXPECT_THAT(season.Rows("Box Score", 1),
                ElementsAre("Abel, Ann 30 17 6 14 2 5 3 4 6 6 2 1 3 4", "Bo 10 3 1 4 1 3 0 0 2 2 0 3 1 5",
                            "TOTALS 40 20 7 18 3 8 3 4 8 8 2 4 4 9"));
}

TEST(DefaultReports, Soccer)
{
    Season season(Sport::soccer);
    season.Insert("Stats (PlayerID, GameID, Played, Goalkeeper, Minutes, GoalsScored, Assists, ShotsAtGoal, "
                  "ShotsOnGoal, "
                  "YellowCard, RedCard, Saves, GoalsAllowed, Shutouts, Wins, Losses) VALUES "
                  "(1,1, 1,0, 90, 3,1, 7,4, 1,0, 0,0,0, 0,0),"
                  "(1,2, 1,1, 45, 0,0, 0,0, 0,1, 2,2,0, 0,1),"
                  "(2,1, 1,1, 90, 0,2, 1,0, 0,0, 7,1,0, 1,0),"
                  "(2,2, 1,1, 45, 0,0, 0,0, 0,0, 4,0,1, 0,0),"
                  "(3,1, 0,0,  0, 0,0, 0,0, 0,0, 0,0,0, 0,0)");

    EXPECT_THAT(season.Rows("Scoring"), ElementsAre("Abel, Ann 2 135 3 1 7 4 1 1", "Bo 2 135 0 2 1 0 0 0",
                                                    "TOTALS 2 270 3 3 8 4 1 1"));
    EXPECT_THAT(season.Rows("Goalkeeping"),
                ElementsAre("Bo 2 135 11 1 91.7% 0.67 1 1 0 0", "Abel, Ann 1 45 2 2 50.0% 4.00 0 0 1 0",
                            "TOTALS 2 180 13 3 81.3% 1.50 1 1 1 0"));
    EXPECT_THAT(season.Rows("Game Log", 1),
                ElementsAre("1 2026-05-02 Owls Won 3-1 90 3 1 7 4 1 0",
                            "2 to be set Elks Lost 0-2 45 0 0 0 0 0 1", "TOTALS 135 3 1 7 4 1 1"));
    EXPECT_THAT(season.Rows("Match Report", 1),
                ElementsAre("7 Abel, Ann 90 3 1 7 4 0 0 1 0", "00 Bo 90 0 2 1 0 7 0 0 0",
                            "TOTALS 180 3 3 8 4 7 0 1 0"));
}

// From the first day, before any statistics, and once each however many rows of statistics they have.
TEST(DefaultReports, RosterAndScheduleListEverybodyOnceAndNothingPrivate)
{
    for (const Sport sport : kSports) {
        Season season(sport);
        const QString tookPart = SportInterface(sport).StatsLists()[0].CheckedCol;
        for (const char* stats : {"", "(1,1,1), (1,1,0), (2,1,1)", "(1,2,0), (3,1,0), (3,2,1)"}) {
            if (*stats)
                season.Insert("Stats (PlayerID, GameID, " + tookPart + ") VALUES " + stats);
            EXPECT_THAT(season.Rows("Roster"), ElementsAre("7 Abel, Ann", "00 Bo", "9 Cole, Cy")) << stats;
            EXPECT_THAT(season.Rows("Schedule"),
                        ElementsAre("1 2026-05-02 Owls Won 3-1", "2 to be set Elks Lost 0-2"))
                << stats;
        }
    }
}

} // namespace
} // namespace quillory
