#include "render/StyledText.h"

#include "model/util/Strings.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/Colors.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace quillory {

QString StyledText::Text() const
{
    QString text;
    for (const StyleRun& run : runs)
        text += run.text;
    return text;
}

TextStyle StyledText::FirstStyle() const
{
    for (const StyleRun& run : runs) {
        if (!run.text.isEmpty())
            return run.style;
    }
    return {};
}

namespace XMLStyledText {
namespace {

// One pasted control character would make the whole text unreadable.
QString WithoutForbiddenCharacters(QString text)
{
    text.removeIf([](QChar c) {
        return (c < u' ' && c != u'\t' && c != u'\n' && c != u'\r') || c.unicode() >= 0xFFFE;
    });
    return text;
}

TextStyle StyleOf(const QXmlStreamAttributes& attributes)
{
    const QString color = attributes.value("Color").toString();
    const auto component = [&](int index) { return color.mid(2 * index, 2).toInt(nullptr, 16) & 0xFF; };
    const auto flag = [&](const char* name) { return EqualsNoCase(attributes.value(name), u"true"); };
    return {.font = attributes.value("Font").toString(),
            .size = LeadingInt(attributes.value("Size")),
            .color = QColor(component(0), component(1), component(2)),
            .bold = flag("Bold"),
            .italic = flag("Italic"),
            .underline = flag("Underline")};
}

} // namespace

QString ToString(const StyledText& text, const QString& defaultFont)
{
    if (text.runs.size() <= 1 && text.Text().isEmpty())
        return {};

    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement("StyledQuestion");
    for (const auto& [runText, style] : text.runs) {
        writer.writeStartElement("SectionText");
        if (style.font != defaultFont)
            writer.writeAttribute("Font", WithoutForbiddenCharacters(style.font));
        writer.writeAttribute("Size", Globals::Str(style.size));
        writer.writeAttribute("Color", HexFromColor(style.color).sliced(1));
        writer.writeAttribute("Bold", Globals::boolString(style.bold));
        writer.writeAttribute("Italic", Globals::boolString(style.italic));
        writer.writeAttribute("Underline", Globals::boolString(style.underline));
        writer.writeCDATA(WithoutForbiddenCharacters(runText));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    return xml;
}

std::optional<StyledText> LoadStyleFromString(const QString& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement())
        return {};

    StyledText text;
    while (reader.readNextStartElement()) {
        const bool isRun = reader.name() == u"SectionText";
        const TextStyle style = StyleOf(reader.attributes());
        const QString content = reader.readElementText(QXmlStreamReader::SkipChildElements);
        if (isRun && !content.isEmpty())
            text.runs << StyleRun{content, style};
    }
    while (!reader.atEnd()) // what follows the root must be well-formed too
        reader.readNext();

    if (reader.hasError() || text.runs.isEmpty())
        return {};
    return text;
}

} // namespace XMLStyledText
} // namespace quillory
