#include "render/PageFurniture.h"

#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace quillory {
namespace {

constexpr double kTitleLineSpacing = 1.1;
constexpr int kSmallestSize = 6;

QStringList Lines(const QString& text)
{
    return text.isEmpty() ? QStringList() : ReplaceLineEndings(text, "\n").replace(u'\t', u' ').split(u'\n');
}

// Centred lines do not wrap, so one that would run off the paper is set smaller.
TextStyle FittedStyle(const QString& text, TextStyle style, double width)
{
    while (PrintFont(style).StringWidth(text) > width && PrintFont(style).Size() > kSmallestSize)
        style.size = PrintFont(style).Size() - 1;
    return style;
}

StyledText InFirstSize(StyledText text)
{
    const int size = text.FirstStyle().size;
    for (StyleRun& run : text.runs)
        run.style.size = size;
    return text;
}

} // namespace

int PointsOf(double inches)
{
    return ToInt(std::round(inches * 72));
}

FurniturePrinter::FurniturePrinter(PrintJob& job, const PageFurniture& furniture, double left, double width,
                                   const TextStyle& style, const TextStyle& titleStyle)
    : m_job(job),
      m_furniture(furniture),
      m_left(left),
      m_width(width),
      m_style(style),
      m_footer(InFirstSize(furniture.footer.value_or(StyledText())), width)
{
    const auto addLine = [width](QList<Line>& lines, const QString& text, const TextStyle& wanted,
                                 double spacing) {
        const TextStyle lineStyle = FittedStyle(text, wanted, width);
        const double above = lines.isEmpty() ? 0 : lines.last().baseline;
        lines.append({text, lineStyle, above + spacing * PrintFont(lineStyle).TextHeight()});
    };

    if (furniture.header) {
        for (const QString& text : Lines(furniture.header->Text().trimmed()))
            addLine(m_headerLines, text, furniture.header->FirstStyle(), 1);
    }
    for (const QString& text : Lines(furniture.title))
        addLine(m_titleLines, text, titleStyle, kTitleLineSpacing);
    if (!m_titleLines.isEmpty() && furniture.showDate)
        addLine(m_titleLines, "(as of " + AbbreviatedDate(QDate::currentDate()) + u')', style,
                kTitleLineSpacing);
    m_lastBaseline = m_titleLines.isEmpty() ? PrintFont(style).TextHeight() : m_titleLines.last().baseline;
}

double FurniturePrinter::SheetTop() const
{
    if (m_headerLines.isEmpty())
        return m_furniture.header ? m_furniture.headerMargin : 0;

    const Line& last = m_headerLines.last();
    const PrintFont font(last.style);
    return std::max<double>(m_furniture.headerMargin, last.baseline + font.TextHeight() - font.TextAscent());
}

double FurniturePrinter::SheetBottom() const
{
    return m_job.Height() - std::max<double>(m_furniture.footerMargin, m_footer.Height());
}

double FurniturePrinter::TitleBlockHeight() const
{
    const bool hasBlock = !m_titleLines.isEmpty() || m_furniture.showPageNumbers;
    return hasBlock ? m_lastBaseline + PrintFont(m_style).TextHeight() : 0;
}

void FurniturePrinter::CutHeaderTo(double bottom)
{
    while (!m_headerLines.isEmpty() && SheetTop() > bottom)
        m_headerLines.removeLast();
}

void FurniturePrinter::PrintHeader() const
{
    for (const Line& line : m_headerLines)
        PrintCentered(line, 0);
}

void FurniturePrinter::PrintFooter(double left) const
{
    StyledTextPrinter(m_footer).DrawBlock(m_job, {left, SheetBottom()}, m_job.Height());
}

void FurniturePrinter::PrintTitleBlock(double top, const QString& pageNumber, double pageNumberInset) const
{
    for (const Line& line : m_titleLines)
        PrintCentered(line, top);
    if (m_furniture.showPageNumbers) {
        const double x = m_left + m_width - pageNumberInset - PrintFont(m_style).StringWidth(pageNumber);
        m_job.Draw(PrintSheet::Text{pageNumber, {x, top + m_lastBaseline}, m_style});
    }
}

void FurniturePrinter::PrintCentered(const Line& line, double top) const
{
    const double x = m_left + (m_width - PrintFont(line.style).StringWidth(line.text)) / 2;
    m_job.Draw(PrintSheet::Text{line.text, {x, top + line.baseline}, line.style});
}

} // namespace quillory
