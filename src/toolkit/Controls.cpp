#include "toolkit/Controls.h"

#include <QApplication>
#include <QPainter>

namespace quillory {

Label::Label(const QString& text, Qt::Alignment horizontal, int textSize)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(horizontal | Qt::AlignVCenter);
    setFont(SystemFont(textSize));
}

void Label::SetFittedText(const QString& text)
{
    m_whole = text;
    Fit();
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (m_whole)
        Fit();
}

void Label::Fit()
{
    const QString shown = fontMetrics().elidedText(*m_whole, Qt::ElideRight, contentsRect().width());
    setText(shown);
    setToolTip(shown == *m_whole ? QString() : *m_whole);
}

MultiLineLabel::MultiLineLabel(const QString& text, Qt::Alignment horizontal, int textSize)
    : Label(text, horizontal, textSize)
{
    setWordWrap(true);
    setAlignment(horizontal | Qt::AlignTop);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

BevelButton::BevelButton(const QString& caption, int textSize)
{
    setText(caption);
    setFont(SystemFont(textSize));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::TabFocus);
}

void Separator::paintEvent(QPaintEvent*)
{
    const QRect line =
        width() >= height() ? QRect(0, height() / 2, width(), 1) : QRect(width() / 2, 0, 1, height());
    QPainter(this).fillRect(line, palette().mid());
}

TextArea::TextArea(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
}

QString TextArea::Text() const
{
    return document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    // Qt 6.4 hands over a null pointer for an empty clipboard, and then crashes on it.
    if (source && canInsertFromMimeData(source))
        QTextEdit::insertFromMimeData(source);
}

QString LiteralCaption(QString text)
{
    text.replace(u'&', u"&&"_qs);
    return text;
}

int Globals::DoubleClickTime()
{
    return QApplication::doubleClickInterval() * 60 / 1000;
}

} // namespace quillory
