// Turns a small subset of HTML into plain text and the ranges to be styled. It works on the mark-up as text,
// without a tree: each element gives one range, and the ranges may overlap.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace quillory {

struct HtmlRange {
    int start = 0;
    int end = 0; // just after the last character
    QString value = {};

    bool operator==(const HtmlRange&) const = default;
};

struct RenderedHtml {
    QString text = {}; // the line ends that tags make are CR
    QString title = {};
    QColor backColor = Qt::white;
    QColor textColor = Qt::black;
    QColor linkColor = Qt::blue;

    // Each in the order of the opening tags, with what the value holds.
    QList<HtmlRange> bolds = {};
    QList<HtmlRange> italics = {};
    QList<HtmlRange> headers = {}; // the level, 1 to 3
    QList<HtmlRange> fonts = {};   // the face
    QList<HtmlRange> sizes = {};   // points
    QList<HtmlRange> colors = {};  // "#RRGGBB"
    QList<HtmlRange> links = {};   // the target
    QList<HtmlRange> anchors = {}; // the name
};

// Font sizes with a sign count from `baseSize`. No mark-up is an error.
RenderedHtml RenderHtmlSubset(QString html, int baseSize);

} // namespace quillory
