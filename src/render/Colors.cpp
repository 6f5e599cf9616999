#include "render/Colors.h"

#include <QRegularExpression>

namespace quillory {

QColor ColorFromHex(const QString& hex, const QColor& fallback)
{
    static const QRegularExpression form("#([[:xdigit:]]{3}){1,2}");
    const QRegularExpressionMatch match = form.match(hex);
    return match.hasMatch() ? QColor::fromString(match.captured()) : fallback;
}

QString HexFromColor(const QColor& color)
{
    return color.name().toUpper();
}

} // namespace quillory
