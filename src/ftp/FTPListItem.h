// One entry of a directory listing, read from a line in Unix or DOS style.
#pragma once

#include <QDateTime>
#include <QString>

namespace quillory {

class FTPListItem {
public:
    FTPListItem() = default;

    // `base` is the directory that was listed. `today` settles the year where a line gives none.
    FTPListItem(const QString& line, const QString& base, QDate today = QDate::currentDate());

    // Whether the line gave a name. One that holds "/" or NUL would lead out of its folder and counts as
    // none.
    bool IsValid() const { return !m_path.isEmpty(); }

    const QString& Text() const { return m_text; }
    const QString& Name() const { return m_name; }
    const QString& Path() const { return m_path; }
    const QString& LinksTo() const { return m_link; }
    bool IsAbsolute() const { return m_path.startsWith(u'/'); }
    bool Visible() const { return !m_name.startsWith(u'.'); }

    bool IsFile() const { return m_kind == Kind::File; }
    bool IsDirectory() const { return m_kind == Kind::Directory; }
    bool IsLink() const { return m_kind == Kind::Link; }
    QString Type() const; // "File", "Directory", "Link", or empty for a device and the like

    qint64 Size() const { return m_size; }
    const QDateTime& LastModified() const { return m_date; }
    const QString& Permissions() const { return m_permissions; }
    int Count() const { return m_count; } // of hard links
    const QString& Owner() const { return m_owner; }
    const QString& Group() const { return m_group; }

private:
    enum class Kind { Other, File, Directory, Link };

    void UnixListing(QDate today);
    void ReadOwnership(QStringList words);
    void SplitLink();
    void DOSListing();

    QString m_text;
    QString m_name;
    QString m_path;
    QString m_link;
    Kind m_kind = Kind::Other;
    qint64 m_size = 0;
    QDateTime m_date;
    QString m_permissions;
    int m_count = 0;
    QString m_owner;
    QString m_group;
};

} // namespace quillory
