#include "render/ZkPrintTextArea.h"

#include "platform/Error.h"
#include "platform/Yield.h"
#include "render/StyledTextPrinter.h"

namespace quillory {

void ZkPrintTextArea::SetMargins(double header, double footer)
{
    m_furniture.headerMargin = PointsOf(header);
    m_furniture.footerMargin = PointsOf(footer);
}

void ZkPrintTextArea::SetHeaderAndFooter(std::optional<StyledText> header, std::optional<StyledText> footer,
                                         const QString& title, bool showDate, bool showPageNumbers)
{
    m_furniture.header = std::move(header);
    m_furniture.footer = std::move(footer);
    m_furniture.title = title;
    m_furniture.showDate = showDate;
    m_furniture.showPageNumbers = showPageNumbers;
}

void ZkPrintTextArea::Print(PrintJob& job, const StyledText& text) const
{
    const FurniturePrinter furniture(job, m_furniture, 0, job.Width(), TitleStyle, TitleStyle);
    // The text stands a line further below a page number than below a title alone.
    const double gap = m_furniture.showPageNumbers ? PrintFont(TitleStyle).TextHeight() : 0;
    const double top = furniture.SheetTop() + furniture.TitleBlockHeight() + gap;
    const double height = furniture.SheetBottom() - top;

    StyledTextPrinter body(text, job.Width());
    for (int page = 1; page == 1 || !body.AtEnd(); ++page) {
        if (body.NextLineHeight() > height)
            throw Error(kNoRoomToPrint.toString());
        job.NextPage();
        furniture.PrintHeader();
        furniture.PrintTitleBlock(furniture.SheetTop(), "Page " + QString::number(page), 0);
        job.vPosition = top + body.DrawBlock(job, {0, top}, height);
        furniture.PrintFooter(0);
        Yield();
    }
}

} // namespace quillory
