#include "toolkit/print/PrintJob.h"

#include <QPainter>

namespace quillory {

void PrintSheet::Paint(QPainter& painter) const
{
    painter.save();
    for (const Box& box : boxes) {
        painter.setBrush(box.fill);
        painter.setPen(box.frame.isValid()
                           ? QPen(box.frame, box.frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                           : QPen(Qt::NoPen));
        painter.drawRect(box.rect);
    }

    painter.scale(1.0 / PrintFont::kMagnification, 1.0 / PrintFont::kMagnification);
    const TextStyle* style = nullptr;
    for (const Text& text : texts) {
        if (!style || *style != text.style) {
            style = &text.style;
            painter.setFont(PrintFont(*style).Magnified());
            painter.setPen(style->color);
        }
        painter.drawText(text.origin * PrintFont::kMagnification, text.text);
    }
    painter.restore();
}

double PrintJob::Width() const
{
    return m_pageSetup.paintRect(QPageLayout::Point).width();
}

double PrintJob::Height() const
{
    return m_pageSetup.paintRect(QPageLayout::Point).height();
}

QRectF PrintJob::Paper() const
{
    return m_pageSetup.fullRect(QPageLayout::Point)
        .translated(-m_pageSetup.paintRect(QPageLayout::Point).topLeft());
}

void PrintJob::NextPage()
{
    m_sheetBegun = false;
    vPosition = 0;
}

void PrintJob::Draw(PrintSheet::Box box)
{
    CurrentSheet().boxes << box;
}

void PrintJob::Draw(PrintSheet::Text text)
{
    if (!QStringView(text.text).trimmed().isEmpty())
        CurrentSheet().texts << std::move(text);
}

PrintSheet& PrintJob::CurrentSheet()
{
    if (!m_sheetBegun)
        m_sheets.emplaceBack();
    m_sheetBegun = true;
    return m_sheets.last();
}

} // namespace quillory
