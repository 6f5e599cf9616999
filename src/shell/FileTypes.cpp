#include "shell/FileTypes.h"

namespace quillory {

FileFilter FileType::Filter() const
{
    return {Name, Extensions.startsWith(u'.') ? QStringList{Extensions} : QStringList()};
}

QList<FileFilter> FileTypesReports::All()
{
    return {WebPage.Filter(), WebPageHtm.Filter(), Text.Filter(), FormattedText.Filter(), Excel.Filter()};
}

} // namespace quillory
