#include "reports/ReportFiles.h"

#include "SmallSeason.h"
#include "model/Preferences.h"
#include "platform/Files.h"
#include "support/Rows.h"

#include <QDir>
#include <QFileInfo>

namespace quillory {
namespace {

class Files : public SmallSeason {
protected:
    ReportChoice Shown(RowId report) { return ReportCatalog(host, nullptr).Remembered(Stored(report)); }

    QString WillChoose(const QString& name)
    {
        user.files << FileChoice{host.folder.filePath(name)};
        return user.files.last().path;
    }

    QByteArray SavedAs(RowId report, const QString& name)
    {
        const QString path = WillChoose(name);
        const ReportChoice shown = Shown(report);
        const ReportTable table = shown.report.Type.IsText() ? ReportTable() : shown.Table(db);
        ReportFiles::SaveReportAsAction(
            shown, table, [] { return "<html>"; }, nullptr);
        return ReadFile(path);
    }
};

TEST_F(Files, TheEndingDecidesWhatIsSaved)
{
    db.Execute("UPDATE Players SET Last = 'Bésté-Ng' WHERE ID = 9");
    const RowId box = AddReport("Box (Home)", ReportKind::Game);
    const RowId notes = AddReport("Notes", ReportKind::TextArea, "a\tb\r\nc");

    const QByteArray tabbed = "Name\tR\t\nAbel\t12\t\nBésté-Ng\t4\t\nCole\t2\t\nTOTALS\t18\t\n";
    EXPECT_EQ(SavedAs(box, "a.txt"), tabbed);
    EXPECT_EQ(user.fileRequests.last().suggestedName, "Box_Home5.html");
    EXPECT_EQ(SavedAs(box, "a.XLS"), tabbed);
    EXPECT_EQ(SavedAs(box, "a.prn"), "Name       R    \n"
                                     "Abel       12   \n"
                                     "Bésté-Ng   4    \n"
                                     "Cole       2    \n"
                                     "TOTALS     18   \n");
    EXPECT_EQ(SavedAs(box, "a.htm"), "<html>");
    EXPECT_EQ(SavedAs(notes, "a.prn"), "a\tb\r\nc");

    EXPECT_THAT([&] { SavedAs(box, "a.doc"); },
                testing::ThrowsMessage<Error>(testing::StartsWith("Incorrect File Name.")));
    EXPECT_FALSE(QFileInfo::exists(host.folder.filePath("a.doc")));
}

TEST_F(Files, AnExportedFileImportsAndAnyOtherIsRefused)
{
    const RowId all = AddReport("Café", ReportKind::Overall);
    const QString path = WillChoose("reports.txt");
    ReportFiles::ExportReportsDialog(db, Shown(all), {all}, nullptr);
    EXPECT_THAT(user.openedUrls, ElementsAre(QUrl::fromLocalFile(host.folder.path())));
    EXPECT_EQ(QuilloryGlobals::DefaultDirectory(), host.folder.path());

    WillChoose("reports.txt");
    EXPECT_TRUE(ReportFiles::ImportReportsDialog(db, nullptr));
    EXPECT_THAT(ReportNames(), ElementsAre("Café", "Café"));

    ReplaceFile(path, "Name\tR\n");
    WillChoose("reports.txt");
    EXPECT_THAT([&] { ReportFiles::ImportReportsDialog(db, nullptr); },
                testing::ThrowsMessage<Error>(testing::StartsWith("Incorrect Report format")));

    EXPECT_THAT(user.messages, IsEmpty());
    user.desktopOpens = false; // a desktop that cannot show the folder says so
    WillChoose("again.txt");
    ReportFiles::ExportReportsDialog(db, Shown(all), {all}, nullptr);
    EXPECT_THAT(user.messages,
                ElementsAre(HasText("Could not open " + QDir::toNativeSeparators(host.folder.path()))));
}

TEST_F(Files, RestoringTheDefaultsNeedsAYesAndIsAllOrNothing)
{
    AddReport("Mine", ReportKind::Overall);
    const QString inputFields = "SELECT * FROM ListFields WHERE ListID <= 4";
    const QStringList before = Rows(db, inputFields);
    EXPECT_FALSE(ReportFiles::RestoreDefaultReports(host, nullptr));

    db.Execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON Lists WHEN new.Name = 'Roster' "
               "BEGIN SELECT RAISE(ABORT, 'full'); END");
    user.answers = {{Answer::Action, Answer::Action}};
    EXPECT_THROW(ReportFiles::RestoreDefaultReports(host, nullptr), DatabaseError);
    EXPECT_THAT(ReportNames(), ElementsAre("Mine"));

    db.Execute("DROP TRIGGER refuse");
    EXPECT_TRUE(ReportFiles::RestoreDefaultReports(host, nullptr));
    EXPECT_EQ(ReportNames().first(), "Batting");
    EXPECT_FALSE(ReportNames().contains("Mine"));
    EXPECT_EQ(Rows(db, inputFields), before);
}

} // namespace
} // namespace quillory
