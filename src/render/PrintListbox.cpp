#include "render/PrintListbox.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"
#include "platform/Yield.h"
#include "render/Colors.h"
#include "render/ColumnWidths.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillory {
namespace {

constexpr int kCellPadding = 2;
constexpr int kTextInset = 2 * kCellPadding;
constexpr double kLineWidth = 0.5;
constexpr double kPageNumberInset = 5;

// The text on one line, and shortened with "..." if the cell is too narrow for it.
QString TruncateString(const PrintFont& font, QString text, int cellWidth)
{
    std::ranges::replace_if(
        text, [](QChar c) { return c < u' '; }, u' ');
    const auto fits = [&](const QString& candidate) {
        return font.StringWidth(candidate) < cellWidth - kTextInset;
    };
    if (text.isEmpty() || fits(text))
        return text;

    // No letter is narrower than a point, which spares measuring a very long text over and over.
    text.truncate(std::clamp<qsizetype>(text.size() - 3, 0, cellWidth));
    while (!text.isEmpty() && (text.back().isHighSurrogate() || !fits(text + "...")))
        text.chop(1);
    return text + "...";
}

int TableWidth(const QString& wanted, int pageWidth)
{
    const double number = LeadingNumber(wanted);
    if (number <= 0)
        return pageWidth;
    return wanted.contains(u'%') ? ToInt(pageWidth * number / 100) : std::min(ToInt(number), pageWidth);
}

double TableOffset(PrintListbox::Placement placement, int spareWidth)
{
    using enum PrintListbox::Placement;
    return placement == Center ? spareWidth / 2.0 : placement == Right ? spareWidth : 1;
}

} // namespace

// The printing of one table.
class PrintListbox::Run {
public:
    Run(const PrintListbox& look, PrintJob& job, const ReportTable& table)
        : m_look(look),
          m_job(job),
          m_table(table),
          m_style{look.TextFont, look.TextSize, ColorFromHex(look.FontColor, Qt::black)},
          m_font(m_style),
          m_left(std::max(job.Paper().left() + look.m_leftMargin, 0.0)),
          m_pageWidth(
              ToInt(std::round(std::min(job.Paper().right() - look.m_rightMargin, job.Width()) - m_left))),
          m_furniture(
              job, look.m_furniture, m_left, m_pageWidth, {look.TextFont, look.TextSize},
              {look.TextFont, look.ReportTitleFontSize > 0 ? look.ReportTitleFontSize : look.TextSize}),
          m_rowHeight(ToInt((look.DefaultRowHeight > 0 ? look.DefaultRowHeight : m_font.Size() * 1.5) +
                            2.0 * kCellPadding))
    {
        // A header that leaves no room for a row would be all that a sheet shows: it gives way to the title
        // block and the heading row, so that the sheet printed before the message carries both.
        if (GetRowsPerPage(m_furniture.SheetTop()) == 0)
            m_furniture.CutHeaderTo(m_furniture.SheetBottom() - TitleBlockRoom() - m_rowHeight);

        const int tableWidth = TableWidth(look.TableWidthStr, m_pageWidth);
        m_colWidths = PrintedColumnWidths(table.ColumnWidths(), tableWidth);
        m_tableLeft = m_left + TableOffset(look.TableAlignment, m_pageWidth - tableWidth);
        if (!EqualsNoCase(look.BorderColor, u"NONE"))
            m_border = ColorFromHex(look.BorderColor, QColor(0xE1E1E1));
    }

    // Returns false when a sheet has no room for a row.
    bool PrintPages(bool startAtTop)
    {
        const double below = m_job.vPosition + m_look.m_furniture.headerMargin;
        const bool continues = !startAtTop && m_job.vPosition > 0 && GetRowsPerPage(below) > 0;
        const int rowsPerSheet = GetRowsPerPage(m_furniture.SheetTop());
        const int rowsOnFirst = continues ? GetRowsPerPage(below) : rowsPerSheet;
        const int rowsAfterFirst = std::max(m_table.RowCount() - rowsOnFirst, 0);
        const int pages = 1 + (rowsPerSheet > 0 ? (rowsAfterFirst + rowsPerSheet - 1) / rowsPerSheet : 0);

        int row = 0;
        for (int page = 1; page <= pages; ++page) {
            const double top = page == 1 && continues ? below : BeginSheet();
            m_furniture.PrintTitleBlock(top, u"Page %1 of %2"_qs.arg(page).arg(pages), kPageNumberInset);
            m_job.vPosition = top + m_furniture.TitleBlockHeight();
            PrintHeadings();
            for (const int end = std::min(row + GetRowsPerPage(top), m_table.RowCount()); row < end; ++row)
                PrintRow(row);
            Yield();
        }
        return rowsOnFirst > 0 && row == m_table.RowCount();
    }

private:
    // Under a title block that starts at `top`. Two lines are set aside for one even where there is none.
    int GetRowsPerPage(double top) const
    {
        return std::max(ToInt((m_furniture.SheetBottom() - top - TitleBlockRoom()) / m_rowHeight) - 1, 0);
    }

    double TitleBlockRoom() const
    {
        return std::max(m_furniture.TitleBlockHeight(), 2 * m_font.TextHeight());
    }

    double BeginSheet()
    {
        m_job.NextPage();
        m_furniture.PrintHeader();
        m_furniture.PrintFooter(m_tableLeft);
        return m_furniture.SheetTop();
    }

    void PrintHeadings()
    {
        const QColor fill = ColorFromHex(m_look.HdrBkgdColor, Qt::black);
        TextStyle style = m_style;
        style.color = ColorFromHex(m_look.HdrFontColor, Qt::white);
        PrintCells([&](int column, const QRectF& cell) {
            DoCell(cell, fill, m_table.Column(column).heading, style, Align::Center);
        });
    }

    void PrintRow(int row)
    {
        const bool striped = !m_look.OddRowColor.isEmpty() && !m_look.EvenRowColor.isEmpty();
        const QString& stripe = row % 2 == 0 ? m_look.OddRowColor : m_look.EvenRowColor;
        const QColor fill = ColorFromHex(striped ? stripe : m_look.BkgdColor, Qt::white);
        PrintCells([&](int column, const QRectF& cell) {
            TextStyle style = m_style;
            style.italic = m_look.CellItalic && m_look.CellItalic(row, column);
            DoCell(cell, fill, m_table.CellText(row, column), style, m_table.Column(column).alignment);
        });
    }

    void PrintCells(const std::function<void(int column, const QRectF& cell)>& printCell)
    {
        double x = m_tableLeft;
        for (int column = 0; column < m_colWidths.size(); ++column) {
            if (m_colWidths[column] <= 0)
                continue;
            printCell(column, QRectF(x, m_job.vPosition, m_colWidths[column], m_rowHeight));
            x += m_colWidths[column];
        }
        m_job.vPosition += m_rowHeight;
    }

    void DoCell(const QRectF& cell, const QColor& fill, const QString& fullText, const TextStyle& style,
                Align alignment)
    {
        m_job.Draw(PrintSheet::Box{cell, fill, m_border, kLineWidth});

        const QString text = TruncateString(m_font, fullText, ToInt(cell.width()));
        double offset = kTextInset;
        if (alignment == Align::Center)
            offset = (cell.width() - m_font.StringWidth(text)) / 2;
        else if (alignment == Align::Right)
            offset = cell.width() - m_font.StringWidth(text) - kTextInset;
        m_job.Draw(PrintSheet::Text{
            text, {cell.left() + offset, cell.center().y() + m_font.CapHeight() / 2}, style});
    }

    const PrintListbox& m_look;
    PrintJob& m_job;
    const ReportTable& m_table;
    const TextStyle m_style;
    const PrintFont m_font;
    const double m_left; // the margins are never outside the printable area
    const int m_pageWidth;
    FurniturePrinter m_furniture;
    const int m_rowHeight;
    QList<int> m_colWidths;
    double m_tableLeft = 0;
    QColor m_border;
};

void PrintListbox::SetMargins(double header, double footer, double left, double right)
{
    m_furniture.headerMargin = PointsOf(header);
    m_furniture.footerMargin = PointsOf(footer);
    m_leftMargin = PointsOf(left);
    m_rightMargin = PointsOf(right);
}

void PrintListbox::SetHeaderAndFooter(const QString& title, bool showDate, bool showPageNumbers,
                                      std::optional<StyledText> header, std::optional<StyledText> footer)
{
    m_furniture.title = title;
    m_furniture.showDate = showDate;
    m_furniture.showPageNumbers = showPageNumbers;
    m_furniture.header = std::move(header);
    m_furniture.footer = std::move(footer);
}

void PrintListbox::Print(PrintJob& job, const ReportTable& table, bool startAtTop)
{
    if (!Run(*this, job, table).PrintPages(startAtTop) && !std::exchange(m_toldOfNoRoom, true))
        MsgBox(kNoRoomToPrint.toString());
}

} // namespace quillory
