#include "reports/web/PageText.h"

namespace quillory {

void PageText::Fill(QStringView placeholder, const QString& value)
{
    const QChar sign = placeholder.front();
    for (qsizetype index = 0; index < m_pieces.size(); ++index) {
        const QString piece = m_pieces[index];
        for (qsizetype at = piece.indexOf(sign); at >= 0; at = piece.indexOf(sign, at + 1)) {
            if (!QStringView(piece).sliced(at).startsWith(placeholder, Qt::CaseInsensitive))
                continue;
            m_pieces[index] = piece.first(at);
            m_pieces.insert(index + 1, value);
            m_pieces.insert(index + 2, piece.sliced(at + placeholder.size()));
            return;
        }
    }
}

} // namespace quillory
