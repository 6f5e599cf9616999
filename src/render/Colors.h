// Colours as style sheets and web pages write them.
#pragma once

#include <QColor>
#include <QString>

namespace quillory {

// Reads "#RRGGBB" or "#RGB"; any other text gives the fallback.
QColor ColorFromHex(const QString& hex, const QColor& fallback);

QString HexFromColor(const QColor& color); // "#EBEBEB"

} // namespace quillory
