#include "SmallSeason.h"
#include "model/db/Variables.h"
#include "platform/Files.h"
#include "reports/PrintCommands.h"
#include "reports/ReportPrinter.h"
#include "shell/DialogUser.h"
#include "support/ProgressPictures.h"
#include "toolkit/print/Printer.h"
#include "webstyles/SupportFiles.h"

#include <QFileInfo>
#include <QPrinter>
#include <QScopeGuard>

namespace quillory {
namespace {

using namespace DatabaseGlobals;
using testing::Not;

class Printing : public SmallSeason {
protected:
    Printing() { SetVariableBool(db, "Display Report Date", false); }

    // The texts of each sheet, joined by blanks.
    QStringList PrintChecked()
    {
        job = PrintJob(PageSetupFromText({}));
        ReportPrinter(host, job, nullptr).PrintCheckedReports();

        QStringList sheets;
        for (const PrintSheet& sheet : job.Sheets()) {
            QStringList texts;
            for (const PrintSheet::Text& text : sheet.texts)
                texts << text.text;
            sheets << texts.join(u' ').simplified();
        }
        return sheets;
    }

    PrintJob job{PageSetupFromText({})};
};

TEST_F(Printing, EachGameGetsASheetWithItsFollowersBelow)
{
    AddReport("Site", ReportKind::Link, "https://example.org");
    GroupWithNext(AddReport("Box", ReportKind::Game));
    const RowId more = AddReport("More", ReportKind::Game);
    StoredReports::SetShown(db, {more}, false);
    db.Execute("DELETE FROM Stats WHERE PlayerID <> 7");

    EXPECT_THAT(PrintChecked(),
                ElementsAre("Box: Bees (W, 5-3) Name R Cole 2 TOTALS 2 More Name R Cole 2 TOTALS 2",
                            "Box: Owls (L, 1-2) Name R Cole 1 TOTALS 1 More Name R Cole 1 TOTALS 1"));
}

TEST_F(Printing, ATextFollowerPrintsItsTextAndALinkNothing)
{
    const QList<RowId> chain = {AddReport("All", ReportKind::Overall),
                                AddReport("Site", ReportKind::Link, "https://example.org"),
                                AddReport("Notes", ReportKind::TextArea, "Well played")};
    for (const RowId report : chain)
        GroupWithNext(report);
    StoredReports::SetShown(db, chain.mid(1), false);
    SetVariableBool(db, "Display Report Title", false);

    EXPECT_THAT(PrintChecked(), ElementsAre("Name R Abel 12 Best 4 Cole 3 TOTALS 19", "Notes Well played"));
}

TEST_F(Printing, AFailingReportIsNamedOnceAndLeftOut)
{
    StoredReports::SetText(db, AddReport("Broken", ReportKind::Player), "DELETE FROM Stats");
    AddReport("All", ReportKind::Overall);

    EXPECT_THAT(PrintChecked(), ElementsAre("All Name R Abel 12 Best 4 Cole 3 TOTALS 19"));
    ASSERT_EQ(user.questions.size(), 1);
    EXPECT_THAT(user.questions[0].explanation, HasText("'Broken'"));
}

TEST_F(Printing, ColoursComeFromTheStyleSheetAsItIsNow)
{
    AddReport("All", ReportKind::Overall);
    const auto fillsWith = [&](const QString& styleSheet) {
        SupportFiles::Store(db, SupportFile::MasterStyles, styleSheet);
        PrintChecked();
        QStringList fills;
        for (const PrintSheet::Box& box : job.Sheets().first().boxes)
            fills << box.fill.name();
        fills.removeDuplicates();
        return fills;
    };

    EXPECT_THAT(
        fillsWith(".TableHeadings { background-color: #123; } .oddrow { background-color: #EEEEFF; }"),
        ElementsAre("#112233", "#eeeeff", "#ebebeb"));
    EXPECT_THAT(fillsWith(""), ElementsAre("#000000", "#ffffff", "#ebebeb"));
}

TEST_F(Printing, TheProgressWindowNamesEachCheckedReportBeforeItRuns)
{
    AddReport("Team", ReportKind::Overall);
    AddReport("Log", ReportKind::Player);
    const DialogUser shown{[] {}};
    const ProgressPictures seen;
    PrintChecked();

    QStringList named;
    for (const ProgressPictures::Picture& picture : seen.pictures) {
        if (named.isEmpty() || named.last() != picture.caption)
            named << picture.caption;
    }
    EXPECT_THAT(named, ElementsAre("Printing Reports: ", "Printing Reports: Team", "Printing Reports: Log"));
    const auto logBeforeItRan = [](const ProgressPictures::Picture& picture) {
        return picture.caption == "Printing Reports: Log" && picture.value == picture.maximum / 2;
    };
    EXPECT_TRUE(std::ranges::any_of(seen.pictures, logBeforeItRan));
}

TEST_F(Printing, ThePageSetupIsKeptInTheDocumentAndUsed)
{
    AddReport("All", ReportKind::Overall);
    const QString pdf = host.folder.filePath("reports.pdf");
    bool confirm = false;
    std::optional<QPageLayout::Orientation> printed;
    const auto pageSetup = [&](QPrinter& printer, QWidget*) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return confirm;
    };
    const auto print = [&](QPrinter& printer, QWidget*) {
        printed = printer.pageLayout().orientation();
        printer.setOutputFileName(pdf);
        return true;
    };
    const auto restore =
        qScopeGuard([before = SetPrintDialogs({pageSetup, print})] { SetPrintDialogs(before); });

    PrintCommands::PageSetup(host, nullptr);
    EXPECT_TRUE(host.saved);
    confirm = true;
    PrintCommands::PageSetup(host, nullptr);
    EXPECT_FALSE(host.saved);

    PrintCommands::PrintMenuAction(host, {}, nullptr);
    EXPECT_EQ(printed, std::nullopt);
    user.answers << Answer::Action;
    PrintCommands::PrintMenuAction(host, {}, nullptr);
    EXPECT_EQ(printed, QPageLayout::Landscape);
    EXPECT_TRUE(ReadFile(pdf).startsWith("%PDF"));
}

// Painting the sheets takes as long again as making them: the progress window shows that the program is busy
// until the last sheet is out.
TEST_F(Printing, TheProgressWindowStaysUpUntilTheLastSheetIsSent)
{
    AddReport("Team", ReportKind::Overall);
    AddReport("Log", ReportKind::Player);
    const QString pdf = host.folder.filePath("reports.pdf");
    const auto toFile = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFileName(pdf);
        return true;
    };
    const auto restore = qScopeGuard([before = SetPrintDialogs({{}, toFile})] { SetPrintDialogs(before); });
    const DialogUser shown{[] {}};
    const ProgressPictures seen;
    PrintCommands::PrintCheckedReports(host, nullptr);

    ASSERT_THAT(seen.pictures, Not(IsEmpty()));
    const ProgressPictures::Picture& last = seen.pictures.last();
    EXPECT_EQ(last.caption, "Printing Pages: " + QFileInfo(host.theFile()).completeBaseName());
    EXPECT_EQ(last.value, last.maximum);
    EXPECT_GT(last.maximum, 1);
    EXPECT_TRUE(ReadFile(pdf).startsWith("%PDF"));
}

} // namespace
} // namespace quillory
