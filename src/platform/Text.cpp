#include "platform/Text.h"

#include <algorithm>

namespace quillory {

bool EqualsNoCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool ContainsNoCase(QStringView text, QStringView part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

QString ReplaceAll(QString text, const QString& from, const QString& to)
{
    if (!from.isEmpty())
        text.replace(from, to, Qt::CaseInsensitive);
    return text;
}

QString ReplaceFirst(QString text, const QString& from, const QString& to)
{
    const qsizetype at = from.isEmpty() ? -1 : text.indexOf(from, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, from.size(), to);
    return text;
}

QString NthField(const QString& text, const QString& separator, int number)
{
    return number < 1 ? QString() : text.section(separator, number - 1, number - 1);
}

QString ReplaceLineEndings(QString text, const QString& ending)
{
    text.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n').replace(u'\n', ending);
    return text;
}

QString EscapeHtml(const QString& text)
{
    const auto isMarkUp = [](QChar c) {
        return c == u'<' || c == u'>' || c == u'&' || c == u'"' || c == u'\'';
    };
    if (std::ranges::none_of(text, isMarkUp))
        return text;
    return text.toHtmlEscaped().replace(u'\'', u"&#39;"_qs);
}

QString WithBreaksInLongWords(const QString& text, int longest)
{
    constexpr QChar kZeroWidthSpace(0x200B);
    QString broken;
    broken.reserve(text.size());
    int run = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        const bool splitsNothing = at + 1 == text.size() || text[at + 1].isLowSurrogate() ||
                                   text[at + 1].category() == QChar::Mark_NonSpacing;
        broken += c;
        run = c.isSpace() || c == kZeroWidthSpace ? 0 : run + 1;
        if (run >= longest && !splitsNothing && !text[at + 1].isSpace()) {
            broken += kZeroWidthSpace;
            run = 0;
        }
    }
    return broken;
}

} // namespace quillory
