#include "toolkit/Look.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

namespace quillory {
namespace {

// Spelt out, since Fusion's own palette follows a dark desktop and the pictures are drawn for a light one.
QPalette LightPalette()
{
    QPalette palette(QColor(0xEFF0F2), QColor(0xEFF0F2));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF3F6FA));
    palette.setColor(QPalette::Highlight, QColor(0x2F6FC1));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x1A5FB4));
    palette.setColor(QPalette::PlaceholderText, QColor(0x80868D));
    palette.setColor(QPalette::Mid, QColor(0xB8BCC2));
    palette.setColor(QPalette::Dark, QColor(0x9BA0A7));

    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Window));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xA9AEB5));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x989DA4));
    return palette;
}

// Fusion, with the sort arrow above a heading: beside it, the arrow would hide that of a narrow column.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (element != CE_Header || !header || header->sortIndicator == QStyleOptionHeader::None) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }

        QStyleOptionHeader unsorted = *header;
        unsorted.sortIndicator = QStyleOptionHeader::None;
        painter->save(); // Qt leaves an empty clip region behind
        QProxyStyle::drawControl(element, &unsorted, painter, widget);
        painter->restore();

        constexpr int kArrowRows = 3;
        const bool up = header->sortIndicator == QStyleOptionHeader::SortUp;
        for (int row = 0; row < kArrowRows; ++row) {
            const int reach = 1 + (up ? row : kArrowRows - 1 - row);
            painter->fillRect(header->rect.center().x() - reach, header->rect.top() + row, 2 * reach, 1,
                              header->palette.link());
        }
    }
};

} // namespace

void ApplyLook()
{
    QApplication::setStyle(new Style);
    QApplication::setPalette(LightPalette());
    QApplication::setFont(SystemFont());

    // Without a locale Qt writes short dates with the month as a word, which nobody could type.
    if (QLocale().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QFont SystemFont(int pixels)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return font;
}

QFont SmallFont()
{
    return SystemFont(kSmallTextSize);
}

} // namespace quillory
