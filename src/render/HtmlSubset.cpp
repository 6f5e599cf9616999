#include "render/HtmlSubset.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/Colors.h"

#include <QHash>
#include <QRegularExpression>

#include <utility>

namespace quillory {
namespace {

// While tags are scanned these stand for "&lt;" and "&gt;", which must not be taken for brackets.
constexpr QChar kLessThan = u'\0';
constexpr QChar kGreaterThan = u'\1';

using Attributes = QHash<QString, QString>;

QRegularExpression Pattern(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
}

// All but "&lt;", "&gt;" and "&amp;". That one comes last of all, or "&amp;lt;" would be decoded twice.
QString ReplaceEntities(QString text)
{
    static const std::pair<const char*, char16_t> entities[] = {
        {"&copy;", u'©'},   {"&reg;", u'®'},    {"&cent;", u'¢'},   {"&yen;", u'¥'},    {"&pound;", u'£'},
        {"&euro;", u'€'},   {"&trade;", u'™'},  {"&quot;", u'"'},   {"&deg;", u'°'},    {"&nbsp;", u'\u00A0'},
        {"&Agrave;", u'À'}, {"&Aacute;", u'Á'}, {"&Acirc;", u'Â'},  {"&Atilde;", u'Ã'}, {"&Auml;", u'Ä'},
        {"&Aring;", u'Å'},  {"&agrave;", u'à'}, {"&aacute;", u'á'}, {"&acirc;", u'â'},  {"&atilde;", u'ã'},
        {"&auml;", u'ä'},   {"&aring;", u'å'},  {"&Ccedil;", u'Ç'}, {"&ccedil;", u'ç'}, {"&Egrave;", u'È'},
        {"&Eacute;", u'É'}, {"&Ecirc;", u'Ê'},  {"&Euml;", u'Ë'},   {"&egrave;", u'è'}, {"&eacute;", u'é'},
        {"&ecirc;", u'ê'},  {"&euml;", u'ë'},   {"&Igrave;", u'Ì'}, {"&Iacute;", u'Í'}, {"&Icirc;", u'Î'},
        {"&Iuml;", u'Ï'},   {"&igrave;", u'ì'}, {"&iacute;", u'í'}, {"&icirc;", u'î'},  {"&iuml;", u'ï'},
        {"&Ntilde;", u'Ñ'}, {"&ntilde;", u'ñ'}, {"&Ograve;", u'Ò'}, {"&Oacute;", u'Ó'}, {"&Ocirc;", u'Ô'},
        {"&Otilde;", u'Õ'}, {"&Ouml;", u'Ö'},   {"&ograve;", u'ò'}, {"&oacute;", u'ó'}, {"&ocirc;", u'ô'},
        {"&otilde;", u'õ'}, {"&ouml;", u'ö'},   {"&Ugrave;", u'Ù'}, {"&Uacute;", u'Ú'}, {"&Ucirc;", u'Û'},
        {"&Uuml;", u'Ü'},   {"&ugrave;", u'ù'}, {"&uacute;", u'ú'}, {"&ucirc;", u'û'},  {"&uuml;", u'ü'},
        {"&Yuml;", u'Ÿ'},   {"&yuml;", u'ÿ'},   {"&szlig;", u'ß'},
    };
    for (const auto& [name, character] : entities)
        text.replace(QLatin1String(name), QString(QChar(character)));
    return text;
}

QString RestoreBrackets(QString text)
{
    text.replace(kLessThan, u'<').replace(kGreaterThan, u'>');
    return text;
}

QString BreakLines(QString html)
{
    static const QRegularExpression lineBreak = Pattern("<br>|</?ul>");
    static const QRegularExpression block = Pattern("(</?(?:p|h[123]))");
    static const QRegularExpression blanks = Pattern(" {2,}");
    html.remove(u'\r').replace(lineBreak, "\r").replace(block, "\r\\1").replace(blanks, " ");
    return ReplaceAll(html, "<li>", "\r   • ");
}

QString StripHTML(QString text)
{
    static const QRegularExpression tag = Pattern("<[^>]*>");
    text.remove(tag);
    return text;
}

int GetSizeFromParam(const QString& parameter, int baseSize)
{
    const bool relative = parameter.startsWith(u'+') || parameter.startsWith(u'-');
    return ToInt(LeadingNumber(parameter) + (relative ? baseSize : 0));
}

Attributes ReadAttributes(const QStringList& pieces)
{
    Attributes attributes;
    for (const QString& piece : pieces)
        attributes[piece.section(u'=', 0, 0).toLower()] = piece.section(u'=', 1).remove(u'"');
    return attributes;
}

void RecordElement(RenderedHtml& page, const QString& name, const Attributes& attributes, HtmlRange range,
                   int baseSize)
{
    const auto record = [&](QList<HtmlRange>& list, const QString& value) {
        list.append({range.start, range.end, RestoreBrackets(value)});
    };
    const auto recordAttribute = [&](QList<HtmlRange>& list, const QString& attribute) {
        if (attributes.contains(attribute))
            record(list, attributes[attribute]);
    };

    if (name == u"body") {
        page.linkColor = ColorFromHex(attributes["link"], Qt::blue);
        page.backColor = ColorFromHex(attributes["bgcolor"], Qt::white);
        page.textColor = ColorFromHex(attributes["text"], Qt::black);
    } else if (name == u"b") {
        record(page.bolds, {});
    } else if (name == u"i") {
        record(page.italics, {});
    } else if (name == u"small") {
        record(page.sizes, "10");
    } else if (name == u"h1" || name == u"h2" || name == u"h3") {
        record(page.headers, name.sliced(1));
    } else if (name == u"font") {
        recordAttribute(page.fonts, "face");
        recordAttribute(page.colors, "color");
        if (attributes.contains("size"))
            record(page.sizes, QString::number(GetSizeFromParam(attributes["size"], baseSize)));
    } else if (name == u"a") {
        recordAttribute(page.links, "href");
        recordAttribute(page.anchors, "name");
    } else if (name == u"img") {
        recordAttribute(page.links, "src");
    }
}

// Takes the tags out of the page's text one by one. A "<" that is never closed stays, with all after it.
void ScanTags(RenderedHtml& page, int baseSize)
{
    QString& text = page.text;
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at)) {
        const qsizetype tagEnd = text.indexOf(u'>', at);
        if (tagEnd < 0)
            return;
        QStringList pieces = text.sliced(at + 1, tagEnd - at - 1).split(u' ');
        text.remove(at, tagEnd + 1 - at);

        const QString name = pieces.takeFirst().toLower();
        const Attributes attributes = ReadAttributes(pieces);
        const auto over = [&](const QString& content) {
            return HtmlRange{static_cast<int>(at), static_cast<int>(at + content.size())};
        };

        if (name == u"img" || name == u"image") {
            const QString placeholder =
                attributes.contains("alt") ? "[IMAGE: " + attributes["alt"] + u']' : u"[IMAGE]"_qs;
            text.insert(at, placeholder);
            RecordElement(page, "img", attributes, over(placeholder), baseSize);
        } else if (!name.isEmpty() && !name.startsWith(u'/')) {
            const qsizetype closing = text.indexOf("</" + name, at, Qt::CaseInsensitive);
            if (closing < 0)
                continue;
            RecordElement(page, name, attributes, over(StripHTML(text.sliced(at, closing - at))), baseSize);
            if (const qsizetype closingEnd = text.indexOf(u'>', closing); closingEnd >= 0)
                text.remove(closing, closingEnd + 1 - closing);
        }
    }
}

} // namespace

RenderedHtml RenderHtmlSubset(QString html, int baseSize)
{
    static const QRegularExpression titleElement = Pattern(R"(<title>(.*?)(?:</title>|\z))");

    RenderedHtml page;
    html = ReplaceEntities(BreakLines(html));
    if (const QRegularExpressionMatch title = titleElement.match(html); title.hasMatch()) {
        page.title = title.captured(1).replace("&amp;", "&");
        html.remove(title.capturedStart(), title.capturedLength());
    }

    page.text = ReplaceAll(ReplaceAll(html, "&lt;", kLessThan), "&gt;", kGreaterThan).replace("&amp;", "&");
    ScanTags(page, baseSize);
    page.text = RestoreBrackets(page.text);
    return page;
}

} // namespace quillory
