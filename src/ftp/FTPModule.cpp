#include "ftp/FTPModule.h"

#include "platform/Numbers.h"

namespace quillory::FTPModule {
namespace {

QString WithoutTrailingSlash(const QString& path)
{
    return path.endsWith(u'/') ? path.chopped(1) : path;
}

} // namespace

QString GetBefore(const QString& text, const QString& separator)
{
    const qsizetype at = text.indexOf(separator, 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : text.left(at);
}

QString GetAfter(const QString& text, const QString& separator)
{
    const qsizetype at = text.indexOf(separator, 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : text.mid(at + separator.size());
}

QString Quote(const QString& text)
{
    return u'"' + text + u'"';
}

bool MatchDirectory(const QString& first, const QString& second)
{
    return WithoutTrailingSlash(first) == WithoutTrailingSlash(second);
}

QString NameFromPath(const QString& path)
{
    return WithoutTrailingSlash(path).section(u'/', -1);
}

QString ParentDirectory(const QString& path, const QString& base)
{
    const qsizetype slash = WithoutTrailingSlash(path).lastIndexOf(u'/');
    if (slash < 0)
        return base;
    return slash == 0 ? u"/"_qs : RelativeToAbsolute(base, path.left(slash));
}

QString RelativeToAbsolute(const QString& base, const QString& name)
{
    return name.startsWith(u'/') ? name : WithoutTrailingSlash(base) + u'/' + name;
}

QString DirectoryFromResponse(const QString& message)
{
    const qsizetype opening = message.indexOf(u'"');
    if (opening < 0)
        return message.section(u' ', 0, 0);

    // A quote that belongs to the name is written twice.
    qsizetype closing = message.indexOf(u'"', opening + 1);
    while (closing >= 0 && message.mid(closing + 1, 1) == u"\"")
        closing = message.indexOf(u'"', closing + 2);
    return closing < 0 ? QString() : message.mid(opening + 1, closing - opening - 1).replace("\"\"", "\"");
}

std::optional<FTPCommand> ChangeDirectories(const QString& target, const QString& current)
{
    if (target.isEmpty() || target == current)
        return std::nullopt;
    return FTPCommand("CWD", target);
}

const QStringList& TextExtensions()
{
    static const QStringList extensions =
        u"txt cgi htm html shtml xml xsl php php3 js css asp java c cp cpp m h pl py rb sh"_qs.split(u' ');
    return extensions;
}

bool IsTextFile(const QString& path)
{
    const QString name = NameFromPath(path);
    return name.contains(u'.') && TextExtensions().contains(name.section(u'.', -1), Qt::CaseInsensitive);
}

QString FormatBytes(qint64 count)
{
    constexpr double kKilo = 1024;
    constexpr double kMega = kKilo * kKilo;
    constexpr double kGiga = kMega * kKilo;

    const auto bytes = static_cast<double>(count);
    if (bytes < kKilo)
        return FormatNumber(bytes, "#,##0") + "B";
    if (bytes < kMega)
        return FormatNumber(bytes / kKilo, "0") + "K";
    if (bytes < kGiga)
        return FormatNumber(bytes / kMega, "0.0") + "MB";
    return FormatNumber(bytes / kGiga, "0.0") + "GB";
}

} // namespace quillory::FTPModule
