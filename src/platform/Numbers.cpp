#include "platform/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillory {
namespace {

// As many digits as a double holds for certain; beyond them lies the noise of binary fractions.
constexpr int kSignificantDigits = 15;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The length of the number that the text starts with.
qsizetype NumberLength(QStringView text)
{
    qsizetype at = 0;
    const auto take = [&](QStringView characters) {
        const bool found = at < text.size() && characters.contains(text[at]);
        at += found ? 1 : 0;
        return found;
    };
    const auto takeDigits = [&] {
        const qsizetype start = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at > start;
    };

    take(u"+-");
    const bool whole = takeDigits();
    const bool fraction = take(u".") && takeDigits();
    if (!whole && !fraction)
        return 0;

    const qsizetype mantissa = at;
    if (!take(u"eE"))
        return mantissa;
    take(u"+-");
    return takeDigits() ? at : mantissa;
}

// A non-negative number as decimal digits, with the point after the first `point` of them.
struct Decimal {
    QString digits;
    int point = 0;

    explicit Decimal(double value)
    {
        const QString text = QString::number(value, 'e', kSignificantDigits - 1);
        digits = text.first(1) + text.sliced(2, kSignificantDigits - 1);
        point = QStringView(text).sliced(kSignificantDigits + 2).toInt() + 1;
    }

    bool IsZero() const { return digits.count(u'0') == digits.size(); }

    // Leaves exactly `decimals` digits after the point.
    void Round(int decimals)
    {
        if (point < 0) {
            digits.prepend(QString(-point, u'0'));
            point = 0;
        }
        const qsizetype kept = point + decimals;
        bool carry = kept < digits.size() && digits[kept] >= u'5';
        digits.resize(kept, u'0');
        for (qsizetype at = kept - 1; carry && at >= 0; --at) {
            carry = digits[at] == u'9';
            digits[at] = carry ? QChar(u'0') : QChar(digits[at].unicode() + 1);
        }
        if (carry) {
            digits.prepend(u'1');
            ++point;
        }
    }
};

struct Pattern {
    QString prefix;
    QString suffix;
    int requiredWhole = 0;
    int requiredDecimals = 0;
    int decimals = 0;
    bool hasDigits = false;
    bool grouped = false;
    bool percent = false;
    bool alwaysSigned = false;
    QChar exponentMark;
    bool exponentSigned = false;
};

Pattern ReadPattern(QStringView text)
{
    Pattern pattern;
    bool afterPoint = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        const QChar next = at + 1 < text.size() ? text[at + 1] : QChar();
        const bool placeFollows = next == u'#' || next == u'0';
        QString& literal = pattern.hasDigits ? pattern.suffix : pattern.prefix;

        if (c == u'\\' && !next.isNull()) {
            literal += text[++at];
        } else if (c == u'#' || c == u'0') {
            pattern.hasDigits = true;
            if (!pattern.exponentMark.isNull())
                continue;
            pattern.decimals += afterPoint ? 1 : 0;
            if (c == u'0' && afterPoint)
                pattern.requiredDecimals = pattern.decimals;
            else if (c == u'0')
                ++pattern.requiredWhole;
        } else if (c == u'.' && !afterPoint && placeFollows) {
            afterPoint = true;
        } else if (c == u',' && pattern.hasDigits && placeFollows) {
            pattern.grouped = true;
        } else if (c.toLower() == u'e' && pattern.hasDigits && pattern.suffix.isEmpty() && !next.isLetter()) {
            pattern.exponentMark = c;
            pattern.exponentSigned = next == u'+';
            at += next == u'+' || next == u'-' ? 1 : 0;
        } else if ((c == u'+' || c == u'-') && !pattern.hasDigits) {
            pattern.alwaysSigned = c == u'+';
        } else {
            pattern.percent = pattern.percent || c == u'%';
            literal += c;
        }
    }
    return pattern;
}

QString WriteDigits(const Decimal& number, const Pattern& pattern)
{
    QString whole = number.digits.first(number.point);
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    whole = whole.rightJustified(pattern.requiredWhole, u'0');
    if (pattern.grouped) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, u',');
    }

    QString fraction = number.digits.sliced(number.point);
    while (fraction.size() > pattern.requiredDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

QString WriteScientific(Decimal number, const Pattern& pattern)
{
    int exponent = number.point - 1;
    number.point = 1;
    number.Round(pattern.decimals);
    if (number.point > 1) { // 9.99 became 10.0
        number.point = 1;
        number.digits.chop(1);
        ++exponent;
    }
    Pattern mantissa = pattern;
    mantissa.requiredWhole = 1;
    return WriteDigits(number, mantissa) + pattern.exponentMark +
           (exponent >= 0 && pattern.exponentSigned ? "+" : "") + QString::number(exponent);
}

QString Write(double value, const Pattern& pattern)
{
    if (!pattern.hasDigits)
        return pattern.prefix;

    Decimal number(std::abs(value));
    if (pattern.percent && !number.IsZero())
        number.point += 2;

    QString text;
    if (pattern.exponentMark.isNull()) {
        number.Round(pattern.decimals);
        text = WriteDigits(number, pattern);
    } else {
        text = WriteScientific(number, pattern);
    }

    const bool negative = value < 0 && !number.IsZero();
    const char* sign = negative ? "-" : pattern.alwaysSigned ? "+" : "";
    return sign + pattern.prefix + text + pattern.suffix;
}

QList<QStringView> SplitSections(QStringView pattern)
{
    QList<QStringView> sections;
    qsizetype start = 0;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == u'\\') {
            ++at;
        } else if (pattern[at] == u';') {
            sections << pattern.sliced(start, at - start);
            start = at + 1;
        }
    }
    return sections << pattern.sliced(start);
}

} // namespace

double LeadingNumber(QStringView text)
{
    text = text.trimmed();
    return text.first(NumberLength(text)).toDouble();
}

int LeadingInt(QStringView text)
{
    return ToInt(LeadingNumber(text));
}

bool IsNumeric(QStringView text)
{
    text = text.trimmed();
    return !text.isEmpty() && NumberLength(text) == text.size();
}

int ToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

QString NumberText(double value)
{
    return value == 0 ? u"0"_qs : QString::number(value, 'g', kSignificantDigits);
}

QString FormatNumber(double value, const QString& pattern)
{
    if (!std::isfinite(value))
        return NumberText(value);

    // Most cells of a report are counts.
    if (const int count = ToInt(value); count == value && (pattern == u"#0" || pattern == u"0"))
        return QString::number(count);

    const QList<QStringView> sections = SplitSections(pattern);
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty())
        return Write(sections[1].startsWith(u'-') ? value : -value, ReadPattern(sections[1]));
    return Write(value, ReadPattern(value == 0 && sections.size() > 2 ? sections[2] : sections[0]));
}

} // namespace quillory
