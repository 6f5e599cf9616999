// The listing of one remote directory.
#pragma once

#include "ftp/FTPListItem.h"

#include <QList>
#include <QString>

namespace quillory {

class FTPListing {
public:
    FTPListing() = default;
    explicit FTPListing(QString path, const QString& text = {});

    // Replaces the entries by those of the text's usable lines.
    void Parse(const QString& text);

    const QString& Path() const { return m_path; }
    void SetPath(const QString& path) { m_path = path; } // the entries keep theirs
    const QString& Text() const { return m_text; }
    bool IsValid() const { return m_valid; } // some line has given an entry

    int Count() const { return static_cast<int>(m_items.size()); }
    const FTPListItem& Item(int index) const { return m_items[index]; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Entries whose names begin with "." are the invisible ones.
    FTPListing VisibleFiles() const { return Filtered(true); }
    FTPListing InvisibleFiles() const { return Filtered(false); }

private:
    FTPListing Filtered(bool visible) const;

    QList<FTPListItem> m_items;
    QString m_path;
    QString m_text;
    bool m_valid = false;
};

} // namespace quillory
