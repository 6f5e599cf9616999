#include "ftp/FTPListItem.h"

#include "ftp/FTPModule.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <QRegularExpression>
#include <QStringList>

namespace quillory {
namespace {

const QString kMonths = u"Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec"_qs;

QRegularExpression Pattern(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

QRegularExpressionMatch MatchUnixLine(const QString& line)
{
    // An owner may be called "jan" and a file "1 May 2 2009 x", so the date is the first run of words with
    // all the marks of one. Only a line without such a run is read from its first month on.
    static const QRegularExpression strict =
        Pattern(uR"(^(?<head>\S+ +\S.*?) +(?<size>\d+) +(?<month>%1) +(?<day>\d\d?) +)"
                R"((?<time>\d\d?:\d\d\S*|\d{4})(?: (?<name>.*))?$)"_qs.arg(kMonths));
    static const QRegularExpression lenient = Pattern(
        uR"(^(?<head>\S.*?) +(?<size>\S+) +(?<month>%1) +(?<day>\S+) +(?<time>\S+) (?<name>.*)$)"_qs.arg(
            kMonths));
    const QRegularExpressionMatch match = strict.match(line);
    return match.hasMatch() ? match : lenient.match(line);
}

QDateTime Moment(int year, int month, int day, int hour, int minute)
{
    return {CarriedDate(year, month, day), QTime(hour, minute)};
}

} // namespace

FTPListItem::FTPListItem(const QString& line, const QString& base, QDate today) : m_text(line)
{
    if (line.isEmpty())
        return;
    if (line.front().isDigit())
        DOSListing();
    else if (u"bcdlps-"_qs.contains(line.front(), Qt::CaseInsensitive))
        UnixListing(today);

    if (m_name.isEmpty() || m_name.contains(u'/') || m_name.contains(QChar()))
        return;
    m_path = FTPModule::RelativeToAbsolute(base, m_name);
    if (!m_link.isEmpty())
        m_link = FTPModule::RelativeToAbsolute(base, m_link);
}

QString FTPListItem::Type() const
{
    return IsFile() ? "File" : IsDirectory() ? "Directory" : IsLink() ? "Link" : "";
}

void FTPListItem::UnixListing(QDate today)
{
    const QRegularExpressionMatch line = MatchUnixLine(m_text);
    if (!line.hasMatch())
        return;

    QStringList head = line.captured("head").split(u' ', Qt::SkipEmptyParts);
    m_permissions = head.takeFirst();
    const QChar mark = m_permissions.front().toLower();
    m_kind = mark == u'-'   ? Kind::File
             : mark == u'd' ? Kind::Directory
             : mark == u'l' ? Kind::Link
                            : Kind::Other;
    ReadOwnership(head);
    m_size = LeadingCount(line.captured("size"));

    const int month =
        static_cast<int>(kMonths.indexOf(line.captured("month"), 0, Qt::CaseInsensitive)) / 4 + 1;
    const int day = LeadingInt(line.captured("day").left(2));
    const QString time = line.captured("time");
    if (time.contains(u':')) {
        const int year = month > today.month() ? today.year() - 1 : today.year();
        m_date = Moment(year, month, day, LeadingInt(time), LeadingInt(FTPModule::GetAfter(time, ":")));
    } else {
        m_date = Moment(time.left(4).toInt(), month, day, 0, 0);
    }

    m_name = line.captured("name");
    if (IsLink())
        SplitLink();
}

void FTPListItem::ReadOwnership(QStringList words)
{
    const QString first = words.value(0);
    if (IsNumeric(first))
        m_count = LeadingInt(words.takeFirst());
    else if (EqualsNoCase(first, u"folder") || first.startsWith(u'['))
        words.removeFirst();

    m_owner = words.value(0);
    if (words.size() > 1)
        m_group = words.last();
}

void FTPListItem::SplitLink()
{
    // A link's size is the length of its target, which tells the real arrow from one in the name.
    const QString arrow = u" -> "_qs;
    qsizetype at = m_name.size() - m_size - arrow.size();
    if (at <= 0 || m_name.mid(at, arrow.size()) != arrow)
        at = m_name.indexOf(arrow);
    if (at >= 0) {
        m_link = m_name.mid(at + arrow.size());
        m_name.truncate(at);
    }
}

void FTPListItem::DOSListing()
{
    static const QRegularExpression pattern =
        Pattern(R"(^(?<month>\d\d?)-(?<day>\d\d?)-(?<year>\d{2,4})\s+(?<hour>\d\d?):(?<minute>\d\d)\s*)"
                R"((?<half>[AP]M)?\s+(?<size><DIR>|\d\S*)\s+(?<name>\S.*?)\s*$)");
    const QRegularExpressionMatch line = pattern.match(m_text);
    if (!line.hasMatch())
        return;
    const auto number = [&](QStringView field) { return line.captured(field).toInt(); };

    m_name = line.captured("name");
    m_kind = line.captured("size").startsWith(u'<') ? Kind::Directory : Kind::File;
    m_size = LeadingCount(line.captured("size"));

    int year = number(u"year");
    if (year < 1000)
        year += year < 50 ? 2000 : 1900;
    int hour = number(u"hour");
    if (const QString half = line.captured("half"); !half.isEmpty() && hour <= 12)
        hour = hour % 12 + (EqualsNoCase(half, u"PM") ? 12 : 0);
    m_date = Moment(year, number(u"month"), number(u"day"), hour, number(u"minute"));
}

} // namespace quillory
