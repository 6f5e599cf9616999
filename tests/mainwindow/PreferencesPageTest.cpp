#include "mainwindow/PreferencesPage.h"

#include "mainwindow/ChooserPresets.h"
#include "model/db/Variables.h"
#include "support/Gui.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "support/TestHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace quillory {
namespace {

using namespace DatabaseGlobals;

class Preferences : public testing::Test {
protected:
    Preferences()
    {
        page.Load();
        page.resize(850, 502);
        ShowActive(page);
    }

    QComboBox& Box(const QString& name) const { return Find<QComboBox>(page, name); }

    ScriptedUser user;
    TestHost host;
    Database& db = host.quilloryDB();
    PreferencesPage page{host};
};

TEST_F(Preferences, EverythingFitsTheSmallestWindow)
{
    EXPECT_THAT(ClippedCaptions(page), IsEmpty());
    EXPECT_THAT(OverlappingControls(page), IsEmpty());
    EXPECT_FALSE(page.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(page.verticalScrollBar()->isVisible());
}

TEST_F(Preferences, TheWheelChangesNoSettingThatItPassesOver)
{
    QComboBox& box = Box("pmOrderPlayer");
    const QPoint centre = box.rect().center();
    QWheelEvent down(centre, box.mapToGlobal(centre), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&box, &down);
    EXPECT_TRUE(host.saved);
}

TEST_F(Preferences, LoadingShowsTheVariablesAndChangesNothing)
{
    EXPECT_TRUE(Find<QCheckBox>(page, "cbSortableTables").isChecked());
    EXPECT_EQ(Box("pmGamesWhereClause").currentText(), "<none>");

    SetVariableBool(db, "Use Sortable Tables", false);
    SetVariable(db, "PopupMenu Order Players", "p.Age");
    SetVariable(db, "Print Text Size", "11");
    page.Load();
    EXPECT_FALSE(Find<QCheckBox>(page, "cbSortableTables").isChecked());
    EXPECT_EQ(Box("pmOrderPlayer").currentText(), "p.Age");
    EXPECT_EQ(Box("cbPrintTextSize").currentText(), "11");
    EXPECT_TRUE(host.saved);
}

TEST_F(Preferences, AChangeIsStoredAndAnnouncedAtOnce)
{
    const QSignalSpy arrows(&page, &PreferencesPage::UseArrowsChanged);
    const QSignalSpy heights(&page, &PreferencesPage::ReportRowHeightChanged);
    Find<QCheckBox>(page, "cbUseArrowKeys").click();
    Box("cbPrintTextSize1").setCurrentText("24");
    EXPECT_EQ(GetVariable(db, "Use Arrow Keys"), "True");
    EXPECT_THAT(arrows, ElementsAre(QVariantList{true}));
    EXPECT_THAT(heights, ElementsAre(QVariantList{24}));
    EXPECT_FALSE(host.saved);

    Box("pmGamesWhereClause").setEditText("WHERE GameNo > 3");
    EXPECT_EQ(GetVariable(db, "PopupMenu Games Where Clause"), "WHERE GameNo > 3");
    Box("pmGamesWhereClause").setEditText("<none>");
    EXPECT_EQ(GetVariable(db, "PopupMenu Games Where Clause", "absent"), "");
}

TEST_F(Preferences, TheVariablesListHidesThePasswordAndKeepsWhatTheDocumentNeeds)
{
    SetVariable(db, "FTP Login Password", "secret");
    Find<QCheckBox>(page, "cbShowFiles").click();
    Find<QAbstractButton>(page, "bbListVars").click();
    auto& list = Find<Listbox>(page, "lbVariables");
    EXPECT_THAT(ColumnTexts(list, 1), testing::Not(testing::Contains(HasText("secret"))));

    for (const QString name : {"SportID", "schema_version", "Show Files in Finder"}) {
        user.answers = {};
        user.answers.enqueue(Answer::Action);
        list.SetListIndex(static_cast<int>(ColumnTexts(list, 0).indexOf(name)));
        QTest::mouseClick(&Find(page, "cRemoveVariable"), Qt::LeftButton);
    }
    EXPECT_THAT(ColumnTexts(list, 0), ElementsAre("FTP Login Password", "schema_version", "SportID"));
    EXPECT_TRUE(Find<QCheckBox>(page, "cbShowFiles").isChecked());
}

TEST(ChooserPresets, EveryPresetRunsInEverySport)
{
    using namespace ChooserPresets;
    for (const Sport sport : kSports) {
        TestHost host(sport);
        const auto run = [&](const QString& query, const QList<Preset>& presets) {
            for (const Preset& preset : presets)
                EXPECT_NO_THROW(host.quilloryDB().QueryReadOnly(query.arg(preset.value))) << preset.value;
        };
        run("SELECT %1 FROM Players p", kPlayerFormats);
        run("SELECT ID FROM Players p ORDER BY %1", kPlayerOrders);
        run("SELECT ID FROM Players p %1", kPlayerFilters);
        run("SELECT %1 FROM Games", kGameFormats);
        run("SELECT ID FROM Games ORDER BY %1", kGameOrders);
        run("SELECT ID FROM Games %1", kGameFilters);
    }
}

} // namespace
} // namespace quillory
