#include "webstyles/CSSengine.h"

#include "platform/Text.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>

namespace quillory {
namespace {

// The end of what starts at `at` and is read in one piece: a comment, a quoted text, an escaped character,
// an unquoted url(...), or else one character.
qsizetype TokenEnd(QStringView text, qsizetype at)
{
    const auto after = [text](QStringView closing, qsizetype from) {
        const qsizetype found = text.indexOf(closing, from);
        return found < 0 ? text.size() : found + closing.size();
    };
    const QStringView rest = text.sliced(at);
    if (rest.startsWith(u"/*"))
        return after(u"*/", at + 2);
    if (rest.startsWith(u"url(", Qt::CaseInsensitive)) {
        const QStringView address = rest.sliced(4).trimmed();
        if (!address.startsWith(u'"') && !address.startsWith(u'\''))
            return after(u")", at);
    }
    if (rest[0] == u'"' || rest[0] == u'\'') {
        qsizetype end = at + 1;
        while (end < text.size() && text[end] != rest[0])
            end += text[end] == u'\\' ? 2 : 1;
        return std::min(end + 1, text.size());
    }
    return std::min(at + (rest[0] == u'\\' ? 2 : 1), text.size());
}

// The first of the wanted characters outside tokens and brackets; the text's size when there is none.
qsizetype Find(QStringView text, QStringView wanted, qsizetype from = 0)
{
    int depth = 0;
    for (qsizetype at = from; at < text.size(); at = TokenEnd(text, at)) {
        const QChar c = text[at];
        if (depth == 0 && wanted.contains(c))
            return at;
        if (c == u'(' || c == u'{')
            ++depth;
        else if ((c == u')' || c == u'}') && depth > 0)
            --depth;
    }
    return text.size();
}

// Trimmed, and with one blank for each run of blanks and line ends between its tokens.
QString StripOthers(QStringView text)
{
    QString cleaned;
    text = text.trimmed();
    for (qsizetype at = 0, end = 0; at < text.size(); at = end) {
        end = TokenEnd(text, at);
        if (!text[at].isSpace() && text[at] != u'\x03')
            cleaned += text.sliced(at, end - at);
        else if (!cleaned.endsWith(u' '))
            cleaned += u' ';
    }
    return cleaned.trimmed();
}

QString JoinLines(QStringView first, QStringView second)
{
    const bool both = !first.isEmpty() && !second.isEmpty();
    return first.toString() + (both ? "\n" : "") + second.toString();
}

// The comments that a text starts with.
struct Comments {
    qsizetype lastStart = 0;
    qsizetype end = 0;
};

Comments LeadingComments(QStringView text)
{
    Comments comments;
    for (qsizetype at = 0; at < text.size(); at = TokenEnd(text, at)) {
        if (text.sliced(at).startsWith(u"/*"))
            comments = {at, TokenEnd(text, at)};
        else if (!text[at].isSpace())
            break;
    }
    return comments;
}

// Nothing unless the body is a plain list of declarations.
std::optional<StyleClass> CreateStyle(QStringView head, QStringView body)
{
    if (Find(body, u"{") < body.size())
        return {};

    const Comments above = LeadingComments(head);
    StyleClass style{.name = StripOthers(head.sliced(above.end))};
    if (above.end > 0) {
        style.comment = head.first(above.end - 2).sliced(above.lastStart + 2).toString().simplified();
        style.textBefore = head.first(above.lastStart).trimmed().toString();
    }

    QString comments;
    for (qsizetype at = 0, end = 0; at < body.size(); at = end + 1) {
        end = Find(body, u";", at);
        const QStringView piece = body.sliced(at, end - at);
        const qsizetype start = LeadingComments(piece).end;
        comments = JoinLines(comments, piece.first(start).trimmed());

        const QStringView declaration = piece.sliced(start).trimmed();
        if (declaration.isEmpty())
            continue;
        const qsizetype colon = Find(declaration, u":");
        style.declarations.append({StripOthers(declaration.first(colon)),
                                   StripOthers(declaration.mid(colon + 1)), std::exchange(comments, {})});
    }
    style.closingComments = comments;
    return style;
}

QRegularExpressionMatch ColorToken(const QString& value)
{
    static const QRegularExpression token(R"(#\w*)");
    return token.match(value);
}

} // namespace

void CSSengine::LoadStylesFromText(const QString& text)
{
    m_styles.clear();
    const QStringView sheet = text;
    qsizetype unread = 0; // where the text after the last plain rule starts
    for (qsizetype at = 0, end = 0; at < sheet.size(); at = end + 1) {
        const qsizetype open = Find(sheet, u"{;}", at);
        const bool isBlock = open < sheet.size() && sheet[open] == u'{';
        end = isBlock ? Find(sheet, u"}", open + 1) : open;
        if (!isBlock || end == sheet.size())
            continue;

        if (auto style = CreateStyle(sheet.sliced(at, open - at), sheet.sliced(open + 1, end - open - 1))) {
            style->textBefore = JoinLines(sheet.sliced(unread, at - unread).trimmed(), style->textBefore);
            m_styles.append(*style);
            unread = end + 1;
        }
    }
    m_textAfter = sheet.sliced(unread).trimmed().toString();
}

QString CSSengine::SaveStylesToString() const
{
    QString text;
    const auto addLine = [&text](const QString& indent, const QString& line) {
        if (!line.isEmpty())
            text += indent + line + u'\n';
    };
    for (const StyleClass& style : m_styles) {
        addLine("", style.textBefore);
        addLine("", "/* " + style.comment + " */");
        addLine("", style.name + " {");
        for (const StyleDeclaration& declaration : style.declarations) {
            addLine("\t", declaration.comments);
            addLine("\t", declaration.property + ": " + declaration.value + u';');
        }
        addLine("\t", style.closingComments);
        addLine("", "}");
    }
    addLine("", m_textAfter);
    return text;
}

QString CSSengine::ReturnStyleValue(const QString& style, const QString& property) const
{
    for (const StyleClass& rule : m_styles) {
        if (!EqualsNoCase(rule.name, style))
            continue;
        const auto last = std::find_if(rule.declarations.rbegin(), rule.declarations.rend(),
                                       [&](const StyleDeclaration& declaration) {
                                           return EqualsNoCase(declaration.property, property);
                                       });
        if (last != rule.declarations.rend())
            return last->value;
    }
    return {};
}

void CSSengine::AddStyle(const QString& name)
{
    m_styles.append({.name = name});
}

void CSSengine::DeleteStyle(int style)
{
    // The text in front of a rule is no part of it, and stays.
    const StyleClass deleted = m_styles.takeAt(style);
    QString& following = style < m_styles.size() ? m_styles[style].textBefore : m_textAfter;
    following = JoinLines(deleted.textBefore, following);
}

void CSSengine::AddProperty(int style, const QString& property, const QString& value)
{
    m_styles[style].declarations.append({property, value});
}

void CSSengine::DeleteProperty(int style, int property)
{
    m_styles[style].declarations.removeAt(property);
}

void CSSengine::ChangePropertyValue(int style, int property, const QString& value)
{
    m_styles[style].declarations[property].value = value;
}

CSSengine::Kind CSSengine::ValueType(const QString& value)
{
    return value.contains(u'#') ? Kind::Color : Kind::Other;
}

QString CSSengine::ColorToHtmlHex(const QColor& color)
{
    return color.name().toUpper();
}

QColor CSSengine::HtmlHexToColor(const QString& value)
{
    const QString token = ColorToken(value).captured();
    return token.size() == 4 || token.size() == 7 ? QColor(token) : QColor();
}

QString CSSengine::ReplaceColor(QString value, const QColor& color)
{
    const QRegularExpressionMatch token = ColorToken(value);
    if (token.hasMatch())
        value.replace(token.capturedStart(), token.capturedLength(), ColorToHtmlHex(color));
    return value;
}

} // namespace quillory
