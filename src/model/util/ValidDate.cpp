#include "model/util/ValidDate.h"

#include "platform/Dates.h"
#include "platform/Numbers.h"

#include <compare>

namespace quillory {

std::optional<DateOrder> DateOrder::Of(const QString& lastDayOf2005)
{
    const qsizetype year = lastDayOf2005.indexOf(u"05");
    const qsizetype month = lastDayOf2005.indexOf(u"12");
    const qsizetype day = lastDayOf2005.indexOf(u"31");
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;

    const auto place = [&](qsizetype at) { return int(year < at) + int(month < at) + int(day < at); };
    return DateOrder{place(year), place(month), place(day)};
}

std::optional<QDate> DateOrder::Read(const QString& text, YearGuess guess, QDate today) const
{
    const QString separators = QString(text).removeIf([](QChar c) { return c >= u'0' && c <= u'9'; });
    if (separators.isEmpty() || separators.size() > 2 || separators.front() != separators.back())
        return std::nullopt;

    QStringList parts = text.split(separators.front());
    const bool yearMissing = parts.size() == 2;
    if (yearMissing)
        parts.insert(yearPos, QString::number(today.year()));

    int year = LeadingInt(parts[yearPos]);
    const int month = LeadingInt(parts[monthPos]);
    const int day = LeadingInt(parts[dayPos]);

    // Moves the year by one step if the date lies on the side of today that the guess rules out.
    const auto lean = [&](std::strong_ordering order, int step) {
        if (guess == YearGuess::Past && std::is_gt(order))
            year -= step;
        else if (guess == YearGuess::Future && std::is_lt(order))
            year += step;
    };
    if (year < 100) {
        year += today.year() / 100 * 100;
        lean(year <=> today.year(), 100);
    } else if (yearMissing) {
        lean(std::pair(month, day) <=> std::pair(today.month(), today.day()), 1);
    }

    constexpr int kLastYear = 9999; // the stored form has four digits
    const QDate date = year <= kLastYear ? QDate(year, month, day) : QDate();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDate> Globals::ValidDate(const QString& text, YearGuess guess)
{
    static const std::optional<DateOrder> order = DateOrder::Of(ShortDate(QDate(2005, 12, 31)));
    return order ? order->Read(text, guess, QDate::currentDate()) : std::nullopt;
}

} // namespace quillory
