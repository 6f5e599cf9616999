#include "toolkit/Look.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>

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

} // namespace

void ApplyLook()
{
    QApplication::setStyle("Fusion");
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
