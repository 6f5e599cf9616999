#include "toolkit/print/TextStyle.h"

#include <algorithm>

namespace quillory {
namespace {

constexpr int kUsualSize = 12;
constexpr int kLargestSize = 720; // sizes come from documents, and the font engine has its limits

QFont MagnifiedFont(const TextStyle& style)
{
    QFont font;
    if (!style.font.isEmpty() && style.font != kSystemFont)
        font.setFamilies({style.font});
    font.setPixelSize((style.size > 0 ? std::min(style.size, kLargestSize) : kUsualSize) *
                      PrintFont::kMagnification);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

} // namespace

PrintFont::PrintFont(const TextStyle& style) : m_font(MagnifiedFont(style)), m_metrics(m_font) {}

double PrintFont::StringWidth(const QString& text) const
{
    return m_metrics.horizontalAdvance(text) / kMagnification;
}

double PrintFont::TextHeight() const
{
    return m_metrics.lineSpacing() / kMagnification;
}

double PrintFont::TextAscent() const
{
    return m_metrics.ascent() / kMagnification;
}

double PrintFont::CapHeight() const
{
    return m_metrics.capHeight() / kMagnification;
}

} // namespace quillory
