#include "entry/EntryPages.h"

#include "entry/rules/Games.h"
#include "entry/rules/StatsSets.h"
#include "entry/wGameEdit.h"
#include "grids/wListboxEdit.h"
#include "model/db/Variables.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "support/TestHost.h"
#include "toolkit/Controls.h"
#include "toolkit/MenuDispatch.h"
#include "widgets/AutoButton.h"
#include "widgets/PaneSplitter.h"
#include "widgets/placardButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace quillory {
namespace {

constexpr int kPlayerColumn = 2;

// Three players and one game, which is selected and showing.
struct Season {
    explicit Season(Sport sport) : host(sport)
    {
        DatabaseGlobals::SetVariableBool(db, "Add Game Show Dialog", false);
        window.Open();
        pages.Initialize();
        ShowActive(window);
        for (const char* name : {"Ann\tLee", "Bo\tKim", "Cy\tRay"}) {
            Choose("PlayersNewPlayer");
            Type(name);
        }
        Choose("GamesAddGame");
        window.SetValue(1);
        host.saved = true;
    }

    void Choose(const QString& item) { ASSERT_TRUE(DispatchMenuItem(&window, item)) << item; }

    void ChooseSetRow(const QString& text)
    {
        const WhenModal menu(ChooseRow(text));
        QTest::mouseClick(pages.Stats().cSetButton, Qt::LeftButton);
    }

    ScriptedUser user;
    TestHost host;
    Database& db = host.quilloryDB();
    PagePanel window{QSize(900, 554)};
    Holder& rosterPage = *window.AddPage();
    EntryPages pages{host, rosterPage, *window.AddPage()};
    DatabaseListbox& roster = *pages.cclRoster->lbRoster;
    DatabaseListbox& games = *pages.Games().lbGames;
    DatabaseListbox& stats = *pages.Stats().lbStats1;
};

// The width of a list's column, or of a heading, in which a text shows whole.
int Needed(const QWidget& font, const QString& text, QStyle::PixelMetric margin)
{
    return font.fontMetrics().horizontalAdvance(text) +
           2 * (font.style()->pixelMetric(margin, nullptr, &font) + 1);
}

// The headings, the texts that the program writes into new rows, and the choices of the game dialog.
TEST(EntryPages, EachDefaultColumnHasRoomForWhatTheProgramPutsInIt)
{
    for (const Sport sport : kSports) {
        Season season(sport);
        QMap<QString, QStringList> choices;
        const wGameEdit dialog(&season.window);
        for (const QComboBox* combo : dialog.findChildren<QComboBox*>()) {
            for (int item = 0; item < combo->count(); ++item)
                choices[combo->objectName().mid(2)] << combo->itemText(item);
        }
        const std::map<qint64, const DatabaseListbox*> lists = {
            {1, &season.roster}, {2, &season.games}, {3, &season.stats}, {4, season.pages.Stats().lbStats2}};
        for (const Record field :
             season.db.Query("SELECT ListID, colExpression, aliasName, colWidth FROM ListFields "
                             "WHERE ListID <= 4 AND colWidth NOT LIKE '%*' AND colWidth > 0")) {
            const DatabaseListbox& list = *lists.at(field["ListID"].Int());
            const QString expression = field["colExpression"].Text();
            const int width = static_cast<int>(field["colWidth"].Int());
            QStringList texts = choices.value(expression);
            const int column = list.FindColumn(expression);
            if (column >= 0 && !list.Column(column).isCheckBox)
                texts << ColumnTexts(list, column);
            for (const QString& text : texts)
                EXPECT_LE(Needed(list, text, QStyle::PM_FocusFrameHMargin), width)
                    << expression << ": " << text;
            EXPECT_LE(Needed(*list.horizontalHeader(), field["aliasName"].Text(), QStyle::PM_HeaderMargin),
                      width)
                << expression;
        }
    }
}

class Entry : public testing::Test, protected Season {
protected:
    Entry() : Season(Sport::baseball) {}
};

TEST(EntryPages, TypingBeginsAtEachSportsFirstStatistic)
{
    for (const Sport sport : kSports) {
        Season season(sport);
        EXPECT_THAT(ClippedCaptions(season.window), IsEmpty());
        EXPECT_THAT(OverlappingControls(season.window), IsEmpty());
        EXPECT_THAT(ColumnTexts(season.stats, kPlayerColumn), ElementsAre("Lee, Ann", "Kim, Bo", "Ray, Cy"));
        season.stats.setFocus();
        Type(" ");
        EXPECT_THAT(Rows(season.db, "SELECT " + season.stats.CheckedCol + " FROM Stats"),
                    ElementsAre("0", "1", "1"));
        EXPECT_EQ(season.stats.LockedColumns, sport == Sport::soccer ? "0,1,2,3" : "0,1,2");
        EXPECT_FALSE(season.host.saved);
    }
}

TEST(EntryPages, RemovingTheJerseyLocksNoStatisticInItsPlace)
{
    Season season(Sport::soccer);
    const WhenModal edit([&](QWidget& shown) {
        auto& dialog = dynamic_cast<wListboxEdit&>(shown);
        dialog.lbFields->SetListIndex(3);
        season.user.answers << Answer::Action;
        dialog.cRemove->click();
        dialog.bSave->click();
    });
    season.Choose("PlayersModifyRosterFields");
    EXPECT_THAT(season.user.messages, ElementsAre(HasText("'Jersey'")));
    EXPECT_EQ(season.stats.ListCount(), 3);
    EXPECT_EQ(season.stats.LockedColumns, "0,1,2");
}

TEST_F(Entry, TheSplittersAndTheTeamsNameComeBack)
{
    pages.Splitter().setPosition(400);
    pages.Stats().SplitterStats->setPosition(300);
    EXPECT_TRUE(host.saved);
    pages.cclRoster->efTeamName->setText("Owls");
    EXPECT_FALSE(host.saved);
    pages.SavePrefs();

    PagePanel reopened(QSize(900, 554));
    Holder& first = *reopened.AddPage();
    EntryPages again(host, first, *reopened.AddPage());
    reopened.Open();
    again.Initialize();
    EXPECT_EQ(again.cclRoster->efTeamName->text(), "Owls");
    EXPECT_EQ(again.Stats().x(), 410);
    EXPECT_EQ(again.Stats().lbStats1->size(), QSize(470, 260));
}

TEST_F(Entry, TabbingIntoTheNextRowShowsWhoseItIs)
{
    stats.EnterEditMode(0, stats.ColumnCount() - 1);
    ASSERT_LT(stats.columnViewportPosition(kPlayerColumn), 0);
    Type("1\t");
    EXPECT_GT(stats.columnViewportPosition(kPlayerColumn), 0);
}

TEST_F(Entry, TheNameStaysInViewAndNeverCoversTheCurrentCell)
{
    const int nameWidth = stats.columnWidth(kPlayerColumn);
    stats.EnterEditMode(1, stats.ColumnCount() - 1);
    EXPECT_EQ(stats.indexAt({nameWidth - 1, 1}).column(), kPlayerColumn);
    while (stats.CurrentColumn() > kPlayerColumn + 1) {
        Press(Qt::Key_Backtab);
        ASSERT_GE(stats.columnViewportPosition(stats.CurrentColumn()), nameWidth);
    }

    stats.GoToCell(1, stats.ColumnCount() - 1);
    const QPoint name(20, stats.rowViewportPosition(2) + 5);
    Drag(*stats.viewport(), name, {name.x(), 1});
    EXPECT_THAT(ColumnTexts(stats, kPlayerColumn), ElementsAre("Ray, Cy", "Lee, Ann", "Kim, Bo"));
}

TEST_F(Entry, TheSetButtonNeverCoversTheHeading)
{
    const ccStats& page = pages.Stats();
    for (const int position : {560, 670}) {
        pages.Splitter().setPosition(position);
        EXPECT_FALSE(page.stStatHeading1->geometry().intersects(page.cSetButton->geometry()));
        EXPECT_THAT(ClippedCaptions(window), IsEmpty());
        EXPECT_THAT(OverlappingControls(window), IsEmpty());
    }
    pages.Splitter().setPosition(334);
    EXPECT_EQ(page.stStatHeading1->text(), "Batting/Fielding Statistics");
    EXPECT_EQ(page.stStatHeading1->geometry().center().x(), page.rect().center().x());
}

TEST_F(Entry, AnOpenCellBelongsToTheGameItWasOpenedIn)
{
    Choose("GamesDuplicateGame");
    stats.EnterEditMode(1, stats.FindColumn("Stats.Runs"));
    Type("4");
    games.SetListIndex(games.SelectGameFromID(1));
    EXPECT_THAT(Rows(db, "SELECT GameID, PlayerID FROM Stats WHERE Runs = 4"), ElementsAre("2|2"));
    EXPECT_THAT(ColumnTexts(stats, stats.FindColumn("Stats.Runs")), ElementsAre("0", "0", "0"));
}

TEST_F(Entry, TheStatisticsFollowTheRosterAndAreEmptyWithoutAGame)
{
    window.SetValue(0);
    roster.EnterEditMode(0, 2);
    Type("Li\n");
    Choose("PlayersRemovePlayer");
    EXPECT_EQ(stats.ListCount(), 3);
    user.answers << Answer::Action;
    Choose("PlayersRemovePlayer");
    EXPECT_THAT(ColumnTexts(stats, kPlayerColumn), ElementsAre("Li, Ann", "Ray, Cy"));

    games.SetListIndex(-1);
    pages.Stats().UpdateLists();
    EXPECT_EQ(stats.ListCount() + pages.Stats().lbStats2->ListCount(), 0);
    EXPECT_FALSE(StateOfMenuItem(&window, "GamesEditGame").enabled);
}

TEST_F(Entry, ADraggedOrderOutlastsAClickOnAHeading)
{
    DragRow(stats, 2, 0);
    EXPECT_FALSE(host.saved);
    ClickHeading(stats, kPlayerColumn);
    db.Execute("UPDATE Lists SET sortCol = 2, sortDir = 1 WHERE ID = 3");
    games.SetListIndex(0);
    EXPECT_THAT(ColumnTexts(stats, kPlayerColumn), ElementsAre("Ray, Cy", "Lee, Ann", "Kim, Bo"));
    EXPECT_THAT(Rows(db, "SELECT BatOrder FROM Stats"), ElementsAre("2", "3", "1"));
}

TEST_F(Entry, WithoutItsOrderColumnADragOnlyWarns)
{
    db.Execute("UPDATE ListFields SET Show = 0 WHERE colExpression = 'Stats.BatOrder'");
    pages.Stats().UpdateColumns();
    for (const bool ticked : {false, true}) {
        const WhenModal warning([&](QWidget& sheet) {
            if (ticked)
                sheet.findChild<QCheckBox*>()->click();
            QTest::keyClick(&sheet, Qt::Key_Return);
        });
        DragRow(stats, 2, 0);
        EXPECT_EQ(host.saved, !ticked); // a warning switched off is a change that Save keeps
    }
    DragRow(stats, 2, 0);
    EXPECT_THAT(Rows(db, "SELECT BatOrder FROM Stats"), ElementsAre("1", "2", "3"));
}

TEST_F(Entry, GamesAreRenumberedAsTheyAreShown)
{
    Choose("GamesAddGame");
    Choose("GamesAddGame");
    ClickHeading(games, 1);
    Choose("GamesRenumberGames");
    EXPECT_THAT(Rows(db, "SELECT GameNo FROM Games"), ElementsAre("3", "2", "1"));
}

// Cancel in the dialog that Add Game opens, however the dialog is closed, takes the game back: its rows go,
// and the lists, the selection, the scroll and the document's changed state are as they were before.
TEST_F(Entry, CancelInTheDialogOfANewGameTakesItBack)
{
    for (int game = 0; game < 40; ++game)
        Games::AddGame(db, host.sport(), {});
    games.UpdateList();
    games.SetSelectedRows({12, 14});
    games.verticalScrollBar()->setValue(games.verticalScrollBar()->maximum() / 2);
    ASSERT_GT(games.verticalScrollBar()->value(), 0);
    DatabaseGlobals::SetVariableBool(db, "Add Game Show Dialog", true);

    const std::function<void(QWidget&)> closings[] = {
        [](QWidget& dialog) { Find<QPushButton>(dialog, "bCancel").click(); },
        [](QWidget& dialog) {
            Find<QLineEdit>(dialog, "efOpponent").setText("Owls");
            QTest::keyClick(&dialog, Qt::Key_Escape);
        },
        [](QWidget& dialog) { dialog.close(); },
    };
    const auto state = [&] {
        return QStringList{Rows(db, "SELECT * FROM Games") + Rows(db, "SELECT * FROM Stats")} +
               QStringList{QString::number(games.ListCount()),
                           QString::number(games.verticalScrollBar()->value()), QString::number(host.saved)} +
               ColumnTexts(stats, kPlayerColumn) + ColumnTexts(*pages.Stats().lbStats2, kPlayerColumn);
    };
    bool saved = true;
    for (const bool byButton : {false, true}) {
        for (const auto& closing : closings) {
            host.saved = saved = !saved;
            const QStringList before = state();
            const QList<RowId> selected = games.SelectedIDs();
            {
                const WhenModal dialog(closing);
                if (byButton)
                    QTest::mouseClick(pages.Games().cAddGame, Qt::LeftButton);
                else
                    Choose("GamesAddGame");
            }
            EXPECT_EQ(state(), before) << byButton;
            EXPECT_EQ(games.SelectedIDs(), selected) << byButton;
        }
    }

    // OK keeps the game, and Cancel of an existing game's dialog keeps it too.
    {
        const WhenModal dialog([](QWidget& shown) { QTest::keyClick(&shown, Qt::Key_Return); });
        Choose("GamesAddGame");
    }
    EXPECT_EQ(games.ListCount(), 42);
    EXPECT_FALSE(host.saved);
    host.saved = true;
    const QStringList kept = state();
    {
        const WhenModal dialog(closings[0]);
        Choose("GamesEditGame");
    }
    EXPECT_EQ(state(), kept);
}

// A cell given up with Escape on any of the pages' grids leaves a saved document saved; a new value marks it
// changed.
TEST(EntryPages, ACellGivenUpLeavesTheDocumentAsItWas)
{
    for (const Sport sport : kSports) {
        Season season(sport);
        for (DatabaseListbox* list :
             {&season.roster, &season.games, &season.stats, season.pages.Stats().lbStats2}) {
            const QString where = u"%1 %2"_qs.arg(int(sport)).arg(list->objectName());
            int column = 0;
            while (!list->CanChange(0, column) || list->Column(column).isCheckBox)
                ++column;
            const QStringList before = Rows(season.db, "SELECT * FROM " + list->List().Table());
            ClickCell(*list, 0, column);
            Type("Z");
            Press(Qt::Key_Escape);
            EXPECT_TRUE(season.host.saved) << where;
            EXPECT_EQ(Rows(season.db, "SELECT * FROM " + list->List().Table()), before) << where;

            Type("7\n");
            EXPECT_FALSE(season.host.saved) << where;
            season.host.saved = true;
        }
    }
}

// Cancel in a new game's dialog takes the statistics lists back to the cells where the user was, so that what
// is typed next goes where it would have gone before Add Game.
TEST(EntryPages, CancelInTheDialogOfANewGameLeavesTheStatisticsWhereTheUserWas)
{
    for (const Sport sport : kSports) {
        Season season(sport);
        DatabaseGlobals::SetVariableBool(season.db, "Add Game Show Dialog", true);
        const QList<DatabaseListbox*> lists = {season.pages.Stats().lbStats1, season.pages.Stats().lbStats2};
        const auto places = [&] {
            QStringList places;
            for (const DatabaseListbox* list : lists)
                places << u"%1,%2"_qs.arg(list->CurrentRow()).arg(list->CurrentColumn())
                       << QString::number(list->SelectedIDs().value(0));
            return places;
        };
        for (int at = 0; at < lists.size(); ++at)
            lists[at]->GoToCell(2 - at, lists[at]->ColumnCount() - 1);
        season.stats.setFocus();
        const QStringList before = places();
        {
            const WhenModal cancel([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
            QTest::mouseClick(season.pages.Games().cAddGame, Qt::LeftButton);
        }
        EXPECT_EQ(places(), before) << int(sport);
        ShowActive(season.window);
        EXPECT_EQ(QApplication::focusWidget(), &season.stats) << int(sport);
        Type("7\n");
        EXPECT_EQ(season.stats.Cell(2, season.stats.ColumnCount() - 1), "7") << int(sport);
    }
}

// A new game gives the keyboard to the games, or with the dialog to the statistics, unless they are folded
// away.
TEST_F(Entry, ANewGameGivesNoKeysToAListFoldedAway)
{
    const struct {
        int splitter;
        bool dialog;
        const DatabaseListbox* hasKeys;
    } cases[] = {{0, false, &stats}, {0, true, &stats}, {900, false, &games}, {900, true, &games}};
    for (const auto& [position, dialog, hasKeys] : cases) {
        stats.setFocus();
        pages.Splitter().setPosition(position);
        DatabaseGlobals::SetVariableBool(db, "Add Game Show Dialog", dialog);
        if (dialog) {
            const WhenModal ok([](QWidget& shown) { QTest::keyClick(&shown, Qt::Key_Return); });
            Choose("GamesAddGame");
        } else {
            Choose("GamesAddGame");
        }
        EXPECT_EQ(window.focusWidget(), hasKeys) << position << dialog;
        pages.Splitter().setPosition(334);
    }
}

TEST_F(Entry, ALatePlayerIsAddedToTheSelectedGames)
{
    roster.SetListIndex(-1);
    Choose("GamesAddPlayerstoSelectedGames");
    EXPECT_EQ(host.panel, Panel::Roster);

    Choose("PlayersNewPlayer");
    host.saved = true;
    Choose("GamesAddPlayerstoSelectedGames");
    EXPECT_FALSE(host.saved);
    EXPECT_EQ(stats.ListCount(), 4);
    EXPECT_THAT(user.messages, ElementsAre(HasText("Select player(s)"), HasText("Success!")));
}

TEST_F(Entry, ASetNamedLikeACommandIsStillASetAndFollowsAnEdit)
{
    StatsSets::Save(db, "delete");
    ChooseSetRow("delete");
    {
        const WhenModal edit([](QWidget& shown) {
            auto& dialog = dynamic_cast<wListboxEdit&>(shown);
            ClickCell(*dialog.lbFields, 6, FieldListbox::kShow);
            dialog.bSave->click();
        });
        Choose("GamesEditStats1");
    }
    Choose("GamesNextSet");
    EXPECT_GT(stats.FindColumn("Stats.Runs"), 0);
    ChooseSetRow("delete");
    EXPECT_EQ(stats.FindColumn("Stats.Runs"), -1);

    ChooseSetRow("Delete");
    EXPECT_THAT(StatsSets::Names(db), ElementsAre("Default"));
}

} // namespace
} // namespace quillory
