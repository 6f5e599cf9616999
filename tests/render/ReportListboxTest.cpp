#include "render/ReportListboxClass.h"
#include "render/Tables.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "support/TestHost.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace quillory {
namespace {

class ReportListbox : public testing::Test {
protected:
    ReportListbox()
    {
        db.Execute("INSERT INTO Players (ID, Last) VALUES (1, 'Bell'), (2, 'Ames'), (3, 'Cobb')");
        StoreReport(db, "SELECT Last AS Name, ID FROM Players UNION ALL SELECT 'TOTALS', 6",
                    {Field("Name"), Field("ID", "1*", "#0")});
        list.resize(402, 300);
        list.show();
        list.ShowReport(kStoredReport, 0);
    }

    QString Names() const
    {
        QStringList names;
        for (int row = 0; row < list.ListCount(); ++row)
            names << list.Cell(row, 0);
        return names.join(' ');
    }

    ScriptedUser user;
    TestHost host;
    Database& db = host.quilloryDB();
    ReportListboxClass list{db};
    QSignalSpy changes{&list, &ReportListboxClass::ReportChanged};
    QWidget* headings = list.horizontalHeader()->viewport();
};

TEST_F(ReportListbox, AHeadingClickSortsAboveTheTotalsAndIsRemembered)
{
    EXPECT_EQ(Names(), "Ames Bell Cobb TOTALS");
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(headings, Qt::LeftButton, {}, {300, 5});
    EXPECT_EQ(Names(), "Cobb Ames Bell TOTALS");
    EXPECT_EQ(changes.size(), 2);

    list.ShowNothing();
    list.ShowReport(kStoredReport, 0);
    EXPECT_EQ(Names(), "Cobb Ames Bell TOTALS");
    EXPECT_EQ(list.SortedDirection(), SortDirection::Descending);
}

TEST_F(ReportListbox, StoresDraggedWidthsWhenTheDragEnds)
{
    const QPoint edge(list.columnWidth(0) - 1, 5);
    const QPoint moved = edge + QPoint(list.columnWidth(1) / 2, 0);
    QTest::mousePress(headings, Qt::LeftButton, {}, edge);
    QTest::mouseMove(headings, moved);
    QTest::mouseRelease(headings, Qt::LeftButton, {}, moved);

    EXPECT_THAT(Rows(db, "SELECT colWidth FROM ListFields WHERE ListID = 50 ORDER BY fieldOrder"),
                ElementsAre("3*", "1*"));
    EXPECT_THAT(list.Table().ColumnWidths(), ElementsAre("3*", "1*"));
    EXPECT_EQ(changes.size(), 1);
}

// The message says why: a column that is gone, a statement that does more than read, or one that ran too
// long.
TEST_F(ReportListbox, AFailingReportLeavesNoRowsBehindAndSaysWhy)
{
    const auto gone = "Report appears to contain deleted fields. Edit the report to remove.  "
                      "Error message: no such column: Gone";
    const std::pair<QString, QString> cases[] = {
        {"SELECT Gone FROM Players", gone},
        {"SELECT Name FROM Variables", "Report was refused"},
        {"SELECT Last FROM Players; SELECT 1", "Report was refused"},
        {"SELECT count(*) FROM Players a, Players b, Players c, Players d",
         "Report took too long and was stopped"},
    };
    for (int player = 4; player < 40; ++player)
        db.Execute("INSERT INTO Players (Last) VALUES ('Dunn')");
    db.SetReadOnlyTimeLimit({});
    for (const auto& [statement, message] : cases) {
        user.messages.clear();
        db.Execute("UPDATE Lists SET sqlSelect = ? WHERE ID = ?", statement, kStoredReport);
        list.ShowReport(kStoredReport, 0);
        EXPECT_EQ(list.ListCount(), 0);
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_TRUE(user.messages[0].startsWith(message)) << user.messages[0];
        EXPECT_THAT(user.messages[0], testing::Not(HasText(message == gone ? "refused" : "deleted")))
            << statement;
    }
}

} // namespace
} // namespace quillory
