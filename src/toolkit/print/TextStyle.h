// The look of a piece of text, and its measures on paper.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace quillory {

inline constexpr QStringView kSystemFont = u"System"; // stands for the desktop's own

struct TextStyle {
    QString font = kSystemFont.toString();
    int size = 0; // 0 is the usual size
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

// A style as it is printed. Its measures are points, whatever the screen and the printer are.
class PrintFont {
public:
    // Text is set this many times too large and scaled down, so that no glyph is fitted to whole pixels.
    static constexpr int kMagnification = 16;

    explicit PrintFont(const TextStyle& style);

    int Size() const { return m_font.pixelSize() / kMagnification; }
    const QFont& Magnified() const { return m_font; }
    double StringWidth(const QString& text) const;
    double TextHeight() const;
    double TextAscent() const;
    double CapHeight() const;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
};

} // namespace quillory
