#include "platform/Dates.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace quillory {
namespace {

// In UTC, so that summer time does not shift the count.
QDateTime Epoch()
{
    return QDate(1904, 1, 1).startOfDay(Qt::UTC);
}

} // namespace

QDate CarriedDate(int year, int month, int day)
{
    return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}

QString SqlDate(QDate date)
{
    return date.toString(Qt::ISODate);
}

QDate FromSqlDate(const QString& text)
{
    const QString date = text.section(u' ', 0, 0);
    const bool wellFormed = date.size() == 10 && date[4] == u'-' && date[7] == u'-';
    return wellFormed ? QDate::fromString(date, Qt::ISODate) : QDate();
}

double TotalSeconds(const QDateTime& moment)
{
    return static_cast<double>(Epoch().secsTo(QDateTime(moment.date(), moment.time(), Qt::UTC)));
}

QDateTime FromTotalSeconds(double seconds)
{
    constexpr double kLimit = 1e12; // far beyond the year 9999
    const double bounded = std::isnan(seconds) ? 0 : std::clamp(seconds, -kLimit, kLimit);
    const QDateTime moment = Epoch().addSecs(std::llround(bounded));
    return {moment.date(), moment.time()};
}

QString ShortDate(QDate date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString AbbreviatedDate(QDate date)
{
    const QLocale locale;
    return locale.toString(
        date, locale.dateFormat(QLocale::LongFormat).replace("dddd", "ddd").replace("MMMM", "MMM"));
}

QString LongDate(QDate date)
{
    return QLocale().toString(date, QLocale::LongFormat);
}

QString ShortTime(QTime time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}

} // namespace quillory
