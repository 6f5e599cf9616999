// What a printed page carries round its content, be that a table or a text.
#pragma once

#include "render/StyledText.h"
#include "render/StyledTextPrinter.h"
#include "toolkit/print/PrintJob.h"

#include <QList>

#include <optional>

namespace quillory {

inline constexpr QStringView kNoRoomToPrint =
    u"The Header and/or Footer is too large to print any content from the report. You will need to change "
    u"this or the Page Setup setting in order to print correctly.";

int PointsOf(double inches);

struct PageFurniture {
    std::optional<StyledText> header = {};
    std::optional<StyledText> footer = {};
    int headerMargin = 0; // from the top of the printable area down to the title
    int footerMargin = 0; // from its bottom up to the footer
    QString title = {};
    bool showDate = false;
    bool showPageNumbers = false;
};

// Lays the furniture out between two margins, and draws it. A header or footer that outgrows its margin takes
// room from the content, rather than being printed over or cut off.
class FurniturePrinter {
public:
    // The date and the page number are set in `style`, the title in `titleStyle`.
    FurniturePrinter(PrintJob& job, const PageFurniture& furniture, double left, double width,
                     const TextStyle& style, const TextStyle& titleStyle);

    double SheetTop() const;         // where a title block starts on a new sheet
    double SheetBottom() const;      // where the content must end
    double TitleBlockHeight() const; // with the gap under it; 0 without a title and page numbers

    // Leaves out the header's lines that would reach below `bottom`.
    void CutHeaderTo(double bottom);

    void PrintHeader() const;
    void PrintFooter(double left) const;
    void PrintTitleBlock(double top, const QString& pageNumber, double pageNumberInset) const;

private:
    struct Line {
        QString text;
        TextStyle style;
        double baseline;
    };

    void PrintCentered(const Line& line, double top) const;

    PrintJob& m_job;
    const PageFurniture& m_furniture;
    double m_left;
    double m_width;
    TextStyle m_style;
    QList<Line> m_headerLines;
    QList<Line> m_titleLines;
    StyledTextPrinter m_footer;
    double m_lastBaseline = 0; // of the title block
};

} // namespace quillory
