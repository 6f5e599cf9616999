#include "SmallSeason.h"
#include "model/db/TableRebuild.h"
#include "model/db/Variables.h"
#include "reports/ReportCatalog.h"

namespace quillory {
namespace {

using namespace DatabaseGlobals;

class Chooser : public SmallSeason {
protected:
    QStringList Texts(ReportKind kind)
    {
        QStringList texts;
        for (const ChooserEntry& entry : ChooserEntries(host, kind, nullptr))
            texts << entry.text;
        return texts;
    }

    static QStringList Names(const QList<ReportChoice>& choices)
    {
        QStringList names;
        for (const ReportChoice& choice : choices)
            names << GetReportName(choice.report, choice.entry);
        return names;
    }

    const QString filter = "PopupMenu Player Where Clause";
};

TEST_F(Chooser, FollowsThePreferences)
{
    EXPECT_THAT(Texts(ReportKind::Player), ElementsAre("Abel, Ann", "Best, Bo", "Cole, Cy"));
    EXPECT_THAT(Texts(ReportKind::Game), ElementsAre("Bees (W, 5-3)", "Owls (L, 1-2)"));
    EXPECT_THAT(Texts(ReportKind::Overall), IsEmpty());

    SetVariable(db, filter, "WHERE p.Active = '1'");
    SetVariable(db, "PopupMenu Format Players", "p.First");
    SetVariable(db, "PopupMenu Order Players", "p.Last DESC");
    EXPECT_THAT(Texts(ReportKind::Player), ElementsAre("Cy", "Ann"));
    EXPECT_TRUE(host.saved);
}

TEST_F(Chooser, NamesARecordWhoseFormatComesToNothing)
{
    db.Execute("INSERT INTO Games (ID, GameNo, Opponent, Result, Score) "
               "VALUES (6, 3, 'Elks', NULL, NULL), (7, 4, 'Rams', NULL, '2-2'), (8, 5, NULL, NULL, NULL)");
    EXPECT_THAT(Texts(ReportKind::Game),
                ElementsAre("Bees (W, 5-3)", "Owls (L, 1-2)", "Elks", "Rams (2-2)", "8"));

    db.Execute("UPDATE Players SET First = NULL WHERE Last = 'Best'");
    EXPECT_THAT(Texts(ReportKind::Player), ElementsAre("Abel, Ann", "Best", "Cole, Cy"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Chooser, ClearsAFilterThatFailsOrWouldWrite)
{
    for (const char* clause : {"WHERE Nope = 1", "; DELETE FROM Players; SELECT 1 FROM Players p"}) {
        SetVariable(db, filter, clause);
        user.messages.clear();
        EXPECT_EQ(Texts(ReportKind::Player).size(), 3);
        EXPECT_THAT(user.messages, ElementsAre(HasText("The 'Players' filter preference")));
        EXPECT_EQ(GetVariable(db, filter, "absent"), "");
        EXPECT_FALSE(host.saved);
    }
}

TEST_F(Chooser, KeepsTheFilterWhenTheFormatIsAtFault)
{
    SetVariable(db, filter, "WHERE p.Active = '1'");
    SetVariable(db, "PopupMenu Format Players", "(SELECT value FROM Variables)");
    EXPECT_THAT(Texts(ReportKind::Player), ElementsAre("Abel, Ann", "Cole, Cy"));
    EXPECT_THAT(user.messages, ElementsAre(HasText("The 'Players' format preference")));
    EXPECT_EQ(GetVariable(db, filter), "WHERE p.Active = '1'");

    db.Execute("DROP TABLE Games");
    db.Execute("CREATE TABLE Games AS SELECT 4 AS ID");
    EXPECT_THAT(Texts(ReportKind::Game), ElementsAre("4"));
}

TEST_F(Chooser, JudgesTheFilterAfreshOnceTheOrderIsSetBack)
{
    SetVariable(db, filter, "WHERE Nope = 1");
    SetVariable(db, "PopupMenu Order Players", "Nope");
    EXPECT_THAT(Texts(ReportKind::Player), ElementsAre("Abel, Ann", "Best, Bo", "Cole, Cy"));
    EXPECT_THAT(user.messages, ElementsAre(HasText("The 'Players' order preference"),
                                           HasText("The 'Players' filter preference")));
    EXPECT_EQ(GetVariable(db, "PopupMenu Order Players", "absent"), "p.Last, p.First");
    EXPECT_EQ(GetVariable(db, filter, "absent"), "");
}

// A format or an order that the database refuses, here for a column that the user removed.
struct Refused {
    std::string name;
    ReportKind kind;
    QString removed; // from the chooser's table, or none
    QString variable;
    QString stored;
    QString setBack;
    QStringList texts;
    QString message;
};

void PrintTo(const Refused& refused, std::ostream* out)
{
    *out << refused.variable.toStdString() << " = " << refused.stored.toStdString();
}

class ChooserSetsBack : public Chooser, public testing::WithParamInterface<Refused> {};

TEST_P(ChooserSetsBack, AFormatOrOrderThatFailsAndSaysSoOnce)
{
    const Refused& refused = GetParam();
    if (!refused.removed.isEmpty())
        RemoveColumn(db, refused.kind == ReportKind::Player ? "Players" : "Games", refused.removed);
    SetVariable(db, refused.variable, refused.stored);

    EXPECT_EQ(Texts(refused.kind), refused.texts);
    EXPECT_THAT(user.messages, ElementsAre(refused.message));
    EXPECT_EQ(GetVariable(db, refused.variable, "absent"), refused.setBack);
    EXPECT_FALSE(host.saved);

    user.messages.clear();
    EXPECT_EQ(Texts(refused.kind), refused.texts);
    EXPECT_THAT(user.messages, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EachPreference, ChooserSetsBack,
    testing::Values(
        Refused{"GameOrderNamingARemovedColumn",
                ReportKind::Game,
                "GameNo",
                "PopupMenu Order Games",
                "Opponent, GameNo",
                "GameNo",
                {"Owls (L, 1-2)", "Bees (W, 5-3)"},
                "Incorrect ORDER BY clause identified under preferences (Report Popup Menu Options, Order). "
                "The 'Games' order preference has now been set to 'Game Number'."},
        Refused{"GameFormatNamingARemovedColumn",
                ReportKind::Game,
                "GameNo",
                "PopupMenu Format Games",
                "ifnull(GameNo || '. ', '') || ifnull(Opponent, '')",
                "Opponent || ' (' || Result || ', ' || Score || ')'",
                {"Owls (L, 1-2)", "Bees (W, 5-3)"},
                "Incorrect format identified under preferences (Report Popup Menu Options, Format). "
                "The 'Games' format preference has now been set to 'Opponent (Result, Score)'."},
        Refused{"GameOrderReadingVariables",
                ReportKind::Game,
                "",
                "PopupMenu Order Games",
                "GameNo, (SELECT Value FROM Variables)",
                "GameNo",
                {"Bees (W, 5-3)", "Owls (L, 1-2)"},
                "Incorrect ORDER BY clause identified under preferences (Report Popup Menu Options, Order). "
                "The 'Games' order preference has now been set to 'Game Number'."},
        Refused{"PlayerOrderNamingARemovedColumn",
                ReportKind::Player,
                "Jersey",
                "PopupMenu Order Players",
                "CAST(p.Jersey AS INTEGER), p.Last",
                "p.Last, p.First",
                {"Abel, Ann", "Best, Bo", "Cole, Cy"},
                "Incorrect ORDER BY clause identified under preferences (Report Popup Menu Options, Order). "
                "The 'Players' order preference has now been set to 'Last Name'."},
        Refused{"PlayerFormatReadingVariables",
                ReportKind::Player,
                "",
                "PopupMenu Format Players",
                "(SELECT value FROM Variables)",
                "p.Last || ', ' || p.first",
                {"Abel, Ann", "Best, Bo", "Cole, Cy"},
                "Incorrect format identified under preferences (Report Popup Menu Options, Format). "
                "The 'Players' format preference has now been set to 'Last, First'."}),
    [](const testing::TestParamInfo<Refused>& run) { return run.param.name; });

TEST_F(Chooser, StillNamesTheGamesWhenTheirNumbersHaveBeenRemoved)
{
    RemoveColumn(db, "Games", "GameNo");
    EXPECT_THAT(Texts(ReportKind::Game), ElementsAre("Owls (L, 1-2)", "Bees (W, 5-3)"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Chooser, FollowersTakeTheLeadersRowOrElseTheirOwn)
{
    const RowId all = AddReport("All", ReportKind::Overall);
    const RowId log = AddReport("Log", ReportKind::Player);
    const RowId box = AddReport("Box", ReportKind::Game);
    const RowId last = AddReport("Last", ReportKind::TextArea);
    for (const RowId report : {all, log, last})
        GroupWithNext(report);
    StoredReports::SetType(db, log, {ReportKind::Player, 30});
    StoredReports::SetType(db, box, {ReportKind::Game, 1});

    ReportCatalog catalog(host, nullptr);
    const QList<ReportChoice> logs = catalog.EveryChoice(Stored(log));
    ASSERT_THAT(Names(logs), ElementsAre("Log8", "Log9", "Log7"));
    EXPECT_THAT(Names(catalog.Followers(logs[0])), ElementsAre("Box5"));
    EXPECT_THAT(Names(catalog.Followers(logs[2])), ElementsAre("Box4"));
    EXPECT_THAT(Names(catalog.Followers({Stored(all)})), ElementsAre("Log8", "Box4"));
    EXPECT_THAT(Names(catalog.Followers({Stored(last)})), IsEmpty());
}

} // namespace
} // namespace quillory
