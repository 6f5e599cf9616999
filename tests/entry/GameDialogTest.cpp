#include "entry/MiniCalendar.h"
#include "entry/wGameEdit.h"
#include "model/db/TableRebuild.h"
#include "platform/Dates.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "support/TestHost.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace quillory {
namespace {

class GameDialog : public testing::Test {
protected:
    void Open(const QString& date)
    {
        db.Execute("INSERT INTO Games (GameNo, GameDate, Result) VALUES (3, ?, 'Won or Lost')", date);
        dialog.LoadObjects(db, db.LastRowId());
        ShowActive(dialog);
    }

    ScriptedUser user;
    TestHost host;
    Database& db = host.quilloryDB();
    wGameEdit dialog{nullptr};
};

TEST_F(GameDialog, AGameGoesInFromTheKeyboard)
{
    Open(ShortDate(QDate(2023, 1, 31)));
    EXPECT_THAT(ClippedCaptions(dialog), IsEmpty());
    EXPECT_THAT(OverlappingControls(dialog), IsEmpty());
    Find<QAbstractButton>(dialog, "MonthIncrease").click();
    Find<QLineEdit>(dialog, "efGameNumber").selectAll();
    Type("1x2\tCup\t7 pm\tNight\tH\tO'Hara\t\t5-4\t\t1600");
    EXPECT_EQ(Find<MiniCalendar>(dialog, "miniCal").CurrentDate(), QDate(2023, 3, 3));
    Find<QLineEdit>(dialog, "YearField").selectAll();
    Type("20119\n");

    EXPECT_TRUE(dialog.pressedOK);
    EXPECT_THAT(Rows(db, "SELECT * FROM Games"),
                ElementsAre("1|12|2011-03-03|Cup|7 pm|Night|O'Hara|H|Won or Lost|5-4"));
}

TEST_F(GameDialog, ItStaysOpenAfterAFailedWriteAndEscapeWritesNothing)
{
    Open("2024-04-13");
    db.Execute("CREATE TRIGGER no BEFORE UPDATE ON Games BEGIN SELECT RAISE(FAIL, 'no'); END");
    Type("7\n");
    EXPECT_THAT(user.messages, ElementsAre(HasText("Database Error")));
    EXPECT_TRUE(dialog.isVisible());

    db.Execute("DROP TRIGGER no");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible() || dialog.pressedOK);
    EXPECT_THAT(Rows(db, "SELECT GameNo FROM Games"), ElementsAre("3"));
}

TEST_F(GameDialog, ARemovedColumnsControlIsDisabled)
{
    DatabaseGlobals::RemoveColumn(db, "Games", "Score");
    Open("rained out");
    EXPECT_FALSE(Find(dialog, "efScore").isEnabled());
    Type("\n");
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_TRUE(FromSqlDate(db.QueryValue("SELECT GameDate FROM Games").Text()).isValid());
}

TEST(MiniCalendar, APressPicksTheDayUnderIt)
{
    // July 2023 begins on a Saturday and fills all six rows.
    const struct {
        QPoint point;
        int day;
        bool inArea;
    } cases[] = {
        {{107, 17}, 1, true}, {{5, 34}, 2, true},    {{22, 101}, 31, true}, {{5, 20}, 15, true},
        {{39, 95}, 15, true}, {{124, 40}, 15, true}, {{4, 40}, 15, false},  {{22, 102}, 15, false},
    };
    for (const auto& [point, day, inArea] : cases) {
        MiniCalendar calendar;
        calendar.SetCurrentDate(QDate(2023, 7, 15));
        const QSignalSpy presses(&calendar, &MiniCalendar::MouseDown);
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, point);
        EXPECT_EQ(calendar.CurrentDate().day(), day) << point.x() << ", " << point.y();
        EXPECT_EQ(presses.size(), int(inArea)) << point.x() << ", " << point.y();
    }
}

} // namespace
} // namespace quillory
