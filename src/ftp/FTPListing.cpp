#include "ftp/FTPListing.h"

#include "platform/Text.h"

#include <utility>

namespace quillory {

FTPListing::FTPListing(QString path, const QString& text) : m_path(std::move(path))
{
    Parse(text);
}

void FTPListing::Parse(const QString& text)
{
    m_items.clear();
    m_text = text;

    const QString base = m_path.startsWith(u'/') ? m_path : QString();
    const QDate today = QDate::currentDate();
    for (const QString& line : ReplaceLineEndings(text, "\n").split(u'\n')) {
        if (FTPListItem item(line, base, today); item.IsValid()) {
            m_items << std::move(item);
            m_valid = true;
        }
    }
}

FTPListing FTPListing::Filtered(bool visible) const
{
    FTPListing listing = *this;
    listing.m_items.removeIf([=](const FTPListItem& item) { return item.Visible() != visible; });
    return listing;
}

} // namespace quillory
