// One of a web page's two navigation menus.
#pragma once

#include <QList>
#include <QString>

namespace quillory {

// Written once and marked anew for each page, since a menu of games is most of every page that has it.
class WebMenu {
public:
    // Both are plain text.
    void Add(const QString& link, const QString& name);

    // With the item of this index selected, if there is one.
    QString Html(qsizetype selected) const;

private:
    QString m_options;
    QList<qsizetype> m_markPlaces;
};

} // namespace quillory
