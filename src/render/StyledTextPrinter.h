// Wraps styled text to a width and prints it block by block.
#pragma once

#include "render/StyledText.h"
#include "toolkit/print/PrintJob.h"

namespace quillory {

class StyledTextPrinter {
public:
    StyledTextPrinter(const StyledText& text, double width);

    // Draws as many of the remaining lines as fit, and returns the height that they take.
    double DrawBlock(PrintJob& job, QPointF topLeft, double height);

    double Height() const; // of the whole text
    bool AtEnd() const { return m_next == m_lines.size(); }
    double NextLineHeight() const { return AtEnd() ? 0 : m_lines[m_next].height; }

private:
    struct Line {
        double height = 0;
        QList<PrintSheet::Text> pieces; // placed from the line's top left corner
    };

    void AddParagraph(const StyledText& paragraph, double width);

    QList<Line> m_lines;
    qsizetype m_next = 0;
};

} // namespace quillory
