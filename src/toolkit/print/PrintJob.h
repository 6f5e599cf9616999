// The sheets of a print job, recorded before any is sent: a printer cannot take back what it has drawn.
// All lengths are points, counted from the top left corner of the printable area.
#pragma once

#include "toolkit/print/TextStyle.h"

#include <QColor>
#include <QList>
#include <QPageLayout>
#include <QRectF>

class QPainter;

namespace quillory {

struct PrintSheet {
    struct Box {
        QRectF rect;
        QColor fill;
        QColor frame; // invalid for none
        double frameWidth = 0;
    };

    struct Text {
        QString text;
        QPointF origin; // the left end of the baseline
        TextStyle style;
    };

    QList<Box> boxes;
    QList<Text> texts; // over the boxes

    // The painter's unit must be the point.
    void Paint(QPainter& painter) const;
};

class PrintJob {
public:
    explicit PrintJob(const QPageLayout& pageSetup) : m_pageSetup(pageSetup) {}

    const QPageLayout& PageSetup() const { return m_pageSetup; }
    double Width() const;
    double Height() const;
    QRectF Paper() const; // its left and top are 0 or less

    // What is drawn next goes on a new sheet. No sheet is ever left blank, however often this is called.
    void NextPage();

    void Draw(PrintSheet::Box box);
    void Draw(PrintSheet::Text text);

    // Where the content of the current sheet ends, for what is to continue below it; 0 on a new sheet.
    double vPosition = 0;

    const QList<PrintSheet>& Sheets() const { return m_sheets; }

private:
    PrintSheet& CurrentSheet();

    QPageLayout m_pageSetup;
    QList<PrintSheet> m_sheets;
    bool m_sheetBegun = false;
};

} // namespace quillory
