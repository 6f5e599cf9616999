// Prints a report's table, page by page. It needs no widget; make a new one for each print job.
#pragma once

#include "render/PageFurniture.h"
#include "render/ReportTable.h"
#include "render/StyledText.h"
#include "toolkit/print/PrintJob.h"

#include <functional>
#include <optional>

namespace quillory {

class PrintListbox {
public:
    enum class Placement { Left, Right, Center };

    QString TextFont = "Arial";
    int TextSize = 10;
    int DefaultRowHeight = 15;    // in points, without the padding; -1 follows the text size
    int ReportTitleFontSize = -1; // -1 is the text size

    QString TableWidthStr; // points, or a percentage of the room between the margins; empty for all of it
    Placement TableAlignment = Placement::Center;

    // Each is "#RRGGBB" or "#RGB"; any other text stands for the colour in brackets.
    QString HdrBkgdColor; // [black]
    QString HdrFontColor; // [white]
    QString BorderColor;  // [light grey], or "NONE"
    QString OddRowColor;  // the first, third, ... row [white]
    QString EvenRowColor; // [white]
    QString BkgdColor;    // every row, unless both of the two above are set [white]
    QString FontColor;    // [black]

    std::function<bool(int row, int column)> CellItalic; // optional

    // In inches. Left and right count from the paper's edges, the others from the printable area's.
    void SetMargins(double header, double footer, double left, double right);

    // For the tables printed from now on. The date is printed only under a title.
    void SetHeaderAndFooter(const QString& title, bool showDate, bool showPageNumbers,
                            std::optional<StyledText> header, std::optional<StyledText> footer);

    // Starts on a new sheet, or else below what was printed last if a row still fits there. When not even an
    // empty sheet has room for a row, the user is told so, once.
    void Print(PrintJob& job, const ReportTable& table, bool startAtTop);

private:
    class Run;

    PageFurniture m_furniture;
    int m_leftMargin = 54;
    int m_rightMargin = 54;
    bool m_toldOfNoRoom = false;
};

} // namespace quillory
