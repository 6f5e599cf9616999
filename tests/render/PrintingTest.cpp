#include "render/PrintListbox.h"
#include "render/Tables.h"
#include "render/ZkPrintTextArea.h"
#include "support/PdfPrinter.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::Not;
using testing::SizeIs;

// 576 x 756 points can be printed on.
QPageLayout Letter(QMarginsF margins = {18, 18, 18, 18})
{
    return {QPageSize(QPageSize::Letter), QPageLayout::Portrait, margins};
}

ReportTable NumberedRows(int count, const QString& prefix = "row")
{
    Values cells;
    for (int row = 1; row <= count; ++row)
        cells.emplace_back(prefix + QString::number(row));
    return TableOf({Field("Name")}, cells);
}

QStringList Texts(const PrintSheet& sheet)
{
    QStringList texts;
    for (const PrintSheet::Text& text : sheet.texts)
        texts << text.text;
    return texts;
}

PrintSheet::Text Find(const PrintSheet& sheet, const QString& text)
{
    EXPECT_THAT(Texts(sheet), Contains(text));
    return sheet.texts.value(Texts(sheet).indexOf(text));
}

class TablePrinting : public testing::Test {
protected:
    TablePrinting()
    {
        printer.SetMargins(0.5, 0.5, 0.5, 0.5);
        printer.SetHeaderAndFooter("Title", true, true, StyledText{{{"Header", {.color = Qt::white}}}},
                                   StyledText::Plain("Footer"));
    }

    // How many fit depends on the fonts that are installed.
    int RowsPerSheet()
    {
        PrintJob trial(Letter());
        printer.Print(trial, NumberedRows(100), true);
        return static_cast<int>(trial.Sheets().first().boxes.size()) - 1;
    }

    ScriptedUser user;
    PrintListbox printer;
    PrintJob job{Letter()};
};

TEST_F(TablePrinting, BreaksPagesOnlyForFurtherRowsAndCountsThem)
{
    const int fit = RowsPerSheet();
    for (const auto& [rows, pages] : {std::pair{0, 1}, {fit, 1}, {fit + 1, 2}, {2 * fit, 2}}) {
        job = PrintJob(Letter());
        printer.Print(job, NumberedRows(rows), true);
        ASSERT_THAT(job.Sheets(), SizeIs(pages)) << rows;
        const PrintSheet& last = job.Sheets().last();
        EXPECT_THAT(Texts(last), testing::IsSupersetOf({"Header", "Title", "Name", "Footer"}));
        EXPECT_THAT(Texts(last), Contains(u"Page %1 of %1"_qs.arg(pages)));
        EXPECT_EQ(Texts(last).last(), rows > 0 ? "row" + QString::number(rows) : "Name");
        EXPECT_EQ(Find(last, "Title").style.color, Qt::black);
        EXPECT_LE(last.boxes.last().rect.bottom(), 756 - 36);
    }
}

TEST_F(TablePrinting, AFollowerContinuesBelowOrWhereThereIsRoom)
{
    printer.Print(job, NumberedRows(3), true);
    const double end = job.Sheets().first().boxes.last().rect.bottom();
    printer.SetHeaderAndFooter({}, true, false, StyledText::Plain("Header"), StyledText::Plain("Footer"));
    printer.Print(job, NumberedRows(2, "next"), false);
    ASSERT_THAT(job.Sheets(), SizeIs(1));
    EXPECT_EQ(job.Sheets().first().boxes[4].rect.top(), end + 36);
    EXPECT_EQ(Texts(job.Sheets().first()).count("Footer"), 1);

    printer.Print(job, NumberedRows(RowsPerSheet()), true);
    printer.Print(job, NumberedRows(1, "next"), false);
    ASSERT_THAT(job.Sheets(), SizeIs(3));
    EXPECT_THAT(Texts(job.Sheets().last()), ElementsAre("Header", "Footer", "Name", "next1"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(TablePrinting, SaysOnceThatNoRowFits)
{
    printer.SetMargins(5, 5, 0.5, 0.5);
    printer.Print(job, NumberedRows(3), true);
    printer.Print(job, NumberedRows(3), true);
    EXPECT_THAT(user.messages, ElementsAre(HasText("too large to print")));
    EXPECT_THAT(Texts(job.Sheets().first()), Not(Contains("row1")));
}

TEST_F(TablePrinting, AHeaderTallerThanTheSheetGivesWayToTheRestOfItsFurniture)
{
    QStringList lines;
    for (int line = 1; line <= 80; ++line)
        lines << "Header line " + QString::number(line);
    printer.SetHeaderAndFooter("Title", false, true, StyledText{{{lines.join('\n'), {.size = 12}}}},
                               StyledText::Plain("Footer"));
    printer.Print(job, NumberedRows(3), true);

    EXPECT_THAT(user.messages, ElementsAre(HasText("too large to print")));
    ASSERT_THAT(job.Sheets(), SizeIs(1));
    const PrintSheet& sheet = job.Sheets().first();
    EXPECT_THAT(Texts(sheet), testing::IsSupersetOf({"Header line 1", "Title", "Name", "Footer"}));
    EXPECT_THAT(Texts(sheet), Not(Contains("row1")));
    const double footer = Find(sheet, "Footer").origin.y();
    for (const PrintSheet::Text& text : sheet.texts)
        EXPECT_LE(text.origin.y(), footer) << text.text;
    EXPECT_LT(sheet.boxes.last().rect.bottom(), footer);
}

TEST_F(TablePrinting, PlacesColoursAndShortensCells)
{
    printer.EvenRowColor = "#EbE";
    printer.OddRowColor = "ivory";
    printer.TableWidthStr = "50%";
    printer.CellItalic = [](int row, int) { return row == 1; };
    printer.Print(job,
                  TableOf({Field("A", "70"), Field("Hidden", "0"), Field("B", "1*", "#0", Align::Right)},
                          {"Wojciechowski, Bartholomew", "x", 7, "Li", "x", 8}),
                  true);

    const PrintSheet& sheet = job.Sheets().first();
    ASSERT_THAT(sheet.boxes, SizeIs(6));
    EXPECT_EQ(sheet.boxes[0].rect.left(), 18 + 135);
    EXPECT_EQ(sheet.boxes[1].rect.size(), QSizeF(200, 19));
    EXPECT_EQ(sheet.boxes[0].fill, Qt::black);
    EXPECT_EQ(sheet.boxes[2].fill, Qt::white);
    EXPECT_EQ(sheet.boxes[4].fill, QColor(0xEEBBEE));
    EXPECT_THAT(Texts(sheet).filter("...").join('|').toStdString(),
                testing::MatchesRegex(R"(Wojcie[a-z]*\.\.\.)"));
    const PrintSheet::Text seven = Find(sheet, "7");
    EXPECT_NEAR(seven.origin.x() + PrintFont(seven.style).StringWidth("7"), sheet.boxes[3].rect.right() - 4,
                0.01);
    EXPECT_TRUE(Find(sheet, "Li").style.italic);
}

TEST_F(TablePrinting, StaysInsideWidePageMarginsAndBetweenATallHeaderAndFooter)
{
    job = PrintJob(Letter({100, 18, 18, 18}));
    printer.SetHeaderAndFooter({}, false, false, StyledText{{{"One\nTwo", {.size = 40}}}},
                               StyledText{{{"Three\nFour", {.size = 40}}}});
    printer.Print(job, NumberedRows(100), true);
    const QRectF heading = job.Sheets().first().boxes.first().rect;
    EXPECT_EQ(heading.left(), 0);
    EXPECT_EQ(heading.width(), 612 - 100 - 36);
    EXPECT_GT(heading.top(), Find(job.Sheets().first(), "Two").origin.y());
    EXPECT_LT(job.Sheets().first().boxes.last().rect.bottom(),
              Find(job.Sheets().first(), "Three").origin.y() - 25);
    EXPECT_LT(Find(job.Sheets().first(), "Four").origin.y(), 756);
}

TEST_F(TablePrinting, ALongTitleStaysBetweenTheMargins)
{
    const QString title = QString("Long Title ").repeated(9);
    printer.ReportTitleFontSize = 18;
    printer.SetHeaderAndFooter(title, false, false, {}, {});
    printer.Print(job, NumberedRows(1), true);
    EXPECT_GE(Find(job.Sheets().first(), title).origin.x(), 18);
}

TEST(TextPrinting, WrapsEveryWordOntoNumberedPages)
{
    QStringList words;
    for (int word = 0; word < 1500; ++word)
        words << "w" + QString::number(word);

    ZkPrintTextArea printer;
    printer.SetMargins(0.5, 0.5);
    printer.SetHeaderAndFooter({}, StyledText{{{"Foot", {.size = 8}}, {"er", {.size = 30, .bold = true}}}},
                               "Two\rLines", false, true);
    PrintJob job(Letter());
    printer.Print(job, StyledText::Plain(words.join(' ') + QString(80, '\n')));

    ASSERT_GT(job.Sheets().size(), 1);
    QStringList printed;
    for (const PrintSheet& sheet : job.Sheets()) {
        printed += Texts(sheet).filter(QRegularExpression("^w"));
        for (const PrintSheet::Text& text : sheet.texts)
            EXPECT_LE(text.origin.x() + PrintFont(text.style).StringWidth(text.text.trimmed()), 576.1);
    }
    EXPECT_EQ(printed.join("").split(' '), words);

    const PrintSheet& second = job.Sheets()[1];
    EXPECT_EQ(Find(second, "Page 2").origin.y(), Find(second, "Lines").origin.y());
    EXPECT_EQ(Find(second, "er").style, (TextStyle{.size = 8, .bold = true}));

    printer.SetMargins(0, 10.4);
    EXPECT_THROW(printer.Print(job, StyledText::Plain("No room")), Error);
}

bool PrintLetters(const QString& letters)
{
    return RunPrintJob(Letter(), "Letters", nullptr, [&](PrintJob& job) {
        for (const QChar letter : letters) {
            job.NextPage();
            job.Draw(PrintSheet::Text{letter, {100, 100}, {}});
        }
    });
}

TEST(Printer, RangeAndCopiesApplyToTheWholeJobAndNoSheetIsBlank)
{
    for (const bool collate : {true, false}) {
        PdfPrinter pdf;
        pdf.choose = [&](QPrinter& printer) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(2, 3);
            printer.setCopyCount(2);
            printer.setCollateCopies(collate);
            return true;
        };
        EXPECT_TRUE(PrintLetters("A BCD"));
        EXPECT_EQ(pdf.Pages().join(""), collate ? "BCBC" : "BBCC");
    }
}

TEST(Printer, PrintsNothingForAnEmptyOrCancelledJobAndReportsAFailure)
{
    PdfPrinter pdf;
    EXPECT_TRUE(PrintLetters(" "));
    EXPECT_FALSE(QFile::exists(pdf.path));

    pdf.path = pdf.folder.filePath("missing/Printed.pdf");
    EXPECT_THROW(PrintLetters("A"), Error);

    pdf.choose = [](QPrinter&) { return false; };
    EXPECT_FALSE(PrintLetters("A"));
}

TEST(Printer, ThePageSetupSurvivesItsTextAndADamagedTextIsTheDefault)
{
    const QPageLayout chosen(QPageSize(QPageSize::A5), QPageLayout::Landscape, {10, 20, 30, 40},
                             QPageLayout::Millimeter);
    PdfPrinter pdf;
    pdf.choose = [&](QPrinter& printer) { return printer.setPageLayout(chosen); };
    const QPageLayout read = PageSetupFromText(PageSetupText(AskPageSetup(Letter(), nullptr).value()));
    EXPECT_EQ(read.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(read.paintRectPoints(), chosen.paintRectPoints());

    for (const char* damaged : {"", "[1", R"({"paper":[612,792],"margins":[400,0,400,0]})"})
        EXPECT_EQ(PageSetupFromText(damaged).paintRectPoints().width(), 540) << damaged;
}

} // namespace
} // namespace quillory
