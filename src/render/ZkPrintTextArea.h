// Prints the text of a Text Area report, page by page. It needs no widget.
#pragma once

#include "render/PageFurniture.h"
#include "render/StyledText.h"
#include "toolkit/print/PrintJob.h"

#include <optional>

namespace quillory {

class ZkPrintTextArea {
public:
    TextStyle TitleStyle; // of the title, the date and the page number

    // In inches, from the top and the bottom of the printable area.
    void SetMargins(double header, double footer);

    // For the texts printed from now on. The title may have several lines; the date only follows a title.
    void SetHeaderAndFooter(std::optional<StyledText> header, std::optional<StyledText> footer,
                            const QString& title, bool showDate, bool showPageNumbers);

    // Always starts on a new sheet. For unstyled text, pass StyledText::Plain(text). Throws Error when
    // a sheet has no room for a line.
    void Print(PrintJob& job, const StyledText& text) const;

private:
    PageFurniture m_furniture;
};

} // namespace quillory
