#include "render/HTMLField.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/Colors.h"

#include <QFontInfo>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace quillory {
namespace {

// A format keeps the font and size that were asked for, "System" and 0 too, beside those that it shows.
constexpr int kFontProperty = QTextFormat::UserProperty;
constexpr int kSizeProperty = QTextFormat::UserProperty + 1;
constexpr int kLargestShownSize = 720;

QTextCharFormat FontFormat(const QString& font, const QFont& usual)
{
    QTextCharFormat format;
    format.setProperty(kFontProperty, font);
    format.setFontFamilies({font.isEmpty() || font == kSystemFont ? usual.family() : font});
    return format;
}

QTextCharFormat SizeFormat(int size, const QFont& usual)
{
    QTextCharFormat format;
    format.setProperty(kSizeProperty, size);
    format.setProperty(QTextFormat::FontPixelSize,
                       size > 0 ? std::min(size, kLargestShownSize) : QFontInfo(usual).pixelSize());
    return format;
}

QTextCharFormat FormatOf(const TextStyle& style, const QFont& usual)
{
    QTextCharFormat format = FontFormat(style.font, usual);
    format.merge(SizeFormat(style.size, usual));
    format.setForeground(style.color);
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    return format;
}

TextStyle StyleOf(const QTextCharFormat& format, const QColor& usualColor)
{
    return {.font = format.hasProperty(kFontProperty) ? format.stringProperty(kFontProperty)
                                                      : kSystemFont.toString(),
            .size = format.intProperty(kSizeProperty),
            .color =
                format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : usualColor,
            .bold = format.fontWeight() >= QFont::Bold,
            .italic = format.fontItalic(),
            .underline = format.fontUnderline()};
}

} // namespace

HTMLField::HTMLField(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false); // pasted pictures and tables could be neither stored nor printed
    setTabChangesFocus(true);
    connect(this, &QTextEdit::cursorPositionChanged, this, &HTMLField::FollowLinks);
}

StyledText HTMLField::GetStyledText() const
{
    StyledText text;
    const auto append = [&](QString piece, const QTextCharFormat& format) {
        piece.replace(QChar::LineSeparator, u'\n');
        const TextStyle style = StyleOf(format, m_page.textColor);
        if (!text.runs.isEmpty() && text.runs.last().style == style)
            text.runs.last().text += piece;
        else
            text.runs << StyleRun{piece, style};
    };

    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.position() > 0)
            append("\n", block.charFormat());
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            append(piece.fragment().text(), piece.fragment().charFormat());
    }
    return text;
}

void HTMLField::SetStyledText(const StyledText& text)
{
    ClearAll();
    QTextCursor cursor(document());
    for (const StyleRun& run : text.runs)
        cursor.insertText(run.text, FormatOf(run.style, font()));
    document()->clearUndoRedoStacks();
    setTextCursor(cursor);
}

void HTMLField::SetCentered()
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(option);
}

TextStyle HTMLField::SelStyle() const
{
    return StyleOf(currentCharFormat(), m_page.textColor);
}

void HTMLField::SetSelTextFont(const QString& name)
{
    mergeCurrentCharFormat(FontFormat(name, font()));
}

void HTMLField::SetSelTextSize(int size)
{
    mergeCurrentCharFormat(SizeFormat(size, font()));
}

void HTMLField::Render(const QString& html)
{
    const QScopedValueRollback rendering(m_nowRendering, true);
    const RenderedHtml page = RenderHtmlSubset(html, QFontInfo(font()).pixelSize());
    emit GotTitle(page.title);

    ClearAll();
    // Each CR on its own: taken together with a following LF it would shift every range after it.
    setPlainText(QString(page.text).replace(u'\r', u'\n'));
    m_page = page;

    QPalette colors = palette();
    colors.setColor(QPalette::Base, page.backColor);
    colors.setColor(QPalette::Text, page.textColor);
    setPalette(colors);

    DoStyles();
    document()->clearUndoRedoStacks();
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void HTMLField::ClearAll()
{
    m_page = {.backColor = m_page.backColor, .textColor = m_page.textColor, .linkColor = m_page.linkColor};
    clear();
    setCurrentCharFormat({});
}

void HTMLField::DoStyles()
{
    const int length = document()->characterCount() - 1;
    const auto apply = [&](const QList<HtmlRange>& ranges, const auto& style) {
        for (const HtmlRange& range : ranges) {
            QTextCharFormat format;
            style(format, range.value);
            QTextCursor cursor(document());
            cursor.setPosition(std::min(range.start, length));
            cursor.setPosition(std::min(range.end, length), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
    };

    apply(m_page.bolds, [](QTextCharFormat& format, const QString&) { format.setFontWeight(QFont::Bold); });
    apply(m_page.italics, [](QTextCharFormat& format, const QString&) { format.setFontItalic(true); });
    apply(m_page.headers, [&](QTextCharFormat& format, const QString& level) {
        format = SizeFormat(level == u"1" ? 24 : level == u"2" ? 18 : 16, font());
        format.setFontWeight(QFont::Bold);
    });
    apply(m_page.fonts,
          [&](QTextCharFormat& format, const QString& face) { format = FontFormat(face, font()); });
    apply(m_page.sizes, [&](QTextCharFormat& format, const QString& size) {
        format = SizeFormat(LeadingInt(size), font());
    });
    apply(m_page.colors, [&](QTextCharFormat& format, const QString& hex) {
        format.setForeground(ColorFromHex(hex, m_page.textColor));
    });
    apply(m_page.links, [&](QTextCharFormat& format, const QString&) {
        format.setForeground(m_page.linkColor);
        format.setFontUnderline(true);
    });
}

void HTMLField::FollowLinks()
{
    const int position = textCursor().selectionStart();
    const QList<HtmlRange> links = m_page.links; // whoever follows a link may render another page
    for (const HtmlRange& link : links) {
        if (position < link.start || position > link.end)
            continue;
        if (link.value.startsWith(u'#'))
            ScrollToAnchor(link.value.sliced(1));
        else if (!m_nowRendering)
            emit LinkClicked(link.value);
    }
}

void HTMLField::ScrollToAnchor(const QString& name)
{
    for (const HtmlRange& anchor : std::as_const(m_page.anchors)) {
        if (!EqualsNoCase(anchor.value, name))
            continue;
        QTextCursor cursor(document());
        cursor.setPosition(std::min(anchor.start, document()->characterCount() - 1));
        verticalScrollBar()->setValue(verticalScrollBar()->value() + cursorRect(cursor).top());
    }
}

} // namespace quillory
