#include "model/util/Strings.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

#include <algorithm>

namespace quillory::Globals {

QString boolStr(bool value)
{
    return value ? "True" : "False";
}

QString boolString(bool value)
{
    return value ? "true" : "false";
}

bool boolvalue(QStringView text)
{
    return EqualsNoCase(text, u"true");
}

QString Str(int value)
{
    return QString::number(value);
}

QString Str(qint64 value)
{
    return QString::number(value);
}

QString Str(double value)
{
    return NumberText(value);
}

QString BoundsText(QRect bounds)
{
    return u"%1,%2,%3,%4"_qs.arg(bounds.left()).arg(bounds.top()).arg(bounds.width()).arg(bounds.height());
}

QRect BoundsFromText(const QString& text)
{
    constexpr int kLimit = 1'000'000; // keeps sums of damaged values within an int
    const auto field = [&](int number) {
        return std::clamp(LeadingInt(NthField(text, ",", number)), -kLimit, kLimit);
    };
    return {field(1), field(2), field(3), field(4)};
}

QString ExtractFromString(const QString& text, const QString& start, const QString& end)
{
    const qsizetype from = text.indexOf(start, 0, Qt::CaseInsensitive);
    if (from < 0)
        return {};
    const qsizetype to = text.indexOf(end, from, Qt::CaseInsensitive);
    return to < 0 ? text.first(from) : text.first(from) + text.mid(to + 1);
}

QString RemoveField(const QString& text, const QString& delimiter, int number, const QString& lineDelimiter)
{
    QStringList lines = lineDelimiter.isEmpty() ? QStringList{text} : text.split(lineDelimiter);
    for (QString& line : lines) {
        QStringList fields = line.split(delimiter);
        if (number >= 1 && number <= fields.size())
            fields.removeAt(number - 1);
        line = fields.join(delimiter);
    }
    return lines.join(lineDelimiter);
}

QString ReplaceField(const QString& text, const QString& value, const QString& delimiter, int number)
{
    QStringList fields = text.split(delimiter);
    if (number >= 1 && number <= fields.size())
        fields[number - 1] = value;
    return fields.join(delimiter);
}

QString ConvertCRtoBR(QString text)
{
    text.replace(QChar(31), u"<BR />"_qs);
    return text;
}

} // namespace quillory::Globals
