#include "render/StyledTextPrinter.h"

#include "platform/Text.h"

#include <QTextLayout>

#include <algorithm>

namespace quillory {
namespace {

constexpr double kScale = PrintFont::kMagnification;
constexpr double kTabWidth = 36;

// Each has at least one run, so that an empty one has a height too.
QList<StyledText> Paragraphs(const StyledText& text)
{
    QList<StyledText> paragraphs(1);
    for (const StyleRun& run : text.runs) {
        const QStringList parts = ReplaceLineEndings(run.text, "\n").split(u'\n');
        for (qsizetype at = 0; at < parts.size(); ++at) {
            if (at > 0)
                paragraphs.emplaceBack();
            paragraphs.last().runs << StyleRun{parts[at], run.style};
        }
    }
    // Line ends after the last word must not bring an empty page with them.
    while (!paragraphs.isEmpty() && paragraphs.last().Text().trimmed().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

} // namespace

StyledTextPrinter::StyledTextPrinter(const StyledText& text, double width)
{
    for (const StyledText& paragraph : Paragraphs(text))
        AddParagraph(paragraph, width);
}

void StyledTextPrinter::AddParagraph(const StyledText& paragraph, double width)
{
    QList<QTextLayout::FormatRange> ranges;
    int start = 0;
    for (const StyleRun& run : paragraph.runs) {
        QTextCharFormat format;
        format.setFont(PrintFont(run.style).Magnified());
        ranges.append({start, static_cast<int>(run.text.size()), format});
        start += ranges.last().length;
    }

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(kTabWidth * kScale);
    option.setUseDesignMetrics(true);

    const QString text = paragraph.Text();
    QTextLayout layout(text, ranges.first().format.font());
    layout.setFormats(ranges);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine laid = layout.createLine(); laid.isValid(); laid = layout.createLine()) {
        laid.setLeadingIncluded(true);
        laid.setLineWidth(width * kScale);

        Line line{laid.height() / kScale, {}};
        for (qsizetype run = 0; run < ranges.size(); ++run) {
            const int from = std::max(ranges[run].start, laid.textStart());
            const int to =
                std::min(ranges[run].start + ranges[run].length, laid.textStart() + laid.textLength());
            if (from >= to)
                continue;
            for (const QStringView piece :
                 QStringView(text).sliced(from, to - from).split(u'\t', Qt::SkipEmptyParts)) {
                const int at = static_cast<int>(piece.data() - text.data());
                const double left =
                    std::min(laid.cursorToX(at), laid.cursorToX(at + static_cast<int>(piece.size())));
                line.pieces.append(
                    {piece.toString(), QPointF(left, laid.ascent()) / kScale, paragraph.runs[run].style});
            }
        }
        m_lines << line;
    }
    layout.endLayout();
}

double StyledTextPrinter::Height() const
{
    double height = 0;
    for (const Line& line : m_lines)
        height += line.height;
    return height;
}

double StyledTextPrinter::DrawBlock(PrintJob& job, QPointF topLeft, double height)
{
    double used = 0;
    for (; !AtEnd() && used + NextLineHeight() <= height; ++m_next) {
        for (PrintSheet::Text piece : m_lines[m_next].pieces) {
            piece.origin += topLeft + QPointF(0, used);
            job.Draw(std::move(piece));
        }
        used += NextLineHeight();
    }
    return used;
}

} // namespace quillory
