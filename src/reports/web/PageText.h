// A page template that is being filled.
#pragma once

#include <QStringList>

namespace quillory {

// Held in pieces, so that filling a placeholder does not move a long table that stands behind it.
class PageText {
public:
    explicit PageText(const QString& text) : m_pieces{text} {}

    // Replaces the first occurrence in the text so far, whatever its letter case. A placeholder starts with
    // a sign such as "#".
    void Fill(QStringView placeholder, const QString& value);

    QString Text() const { return m_pieces.join(QString()); }

private:
    QStringList m_pieces;
};

} // namespace quillory
