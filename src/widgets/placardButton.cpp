#include "widgets/placardButton.h"

#include "toolkit/Look.h"

#include <QKeyEvent>
#include <QPainter>

#include <array>

namespace quillory {
namespace {

// Levels of grey.
struct Bevel {
    int topLeft;
    int bottomRight;
};

constexpr std::array<Bevel, 3> kBevelsUp = {{{255, 100}, {255, 255}, {153, 153}}};
constexpr std::array<Bevel, 3> kBevelsDown = {{{100, 255}, {100, 100}, {255, 255}}};
constexpr int kIconOnlyStyle = 3;

QColor Grey(int level)
{
    return {level, level, level};
}

} // namespace

placardButton::placardButton()
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setFont(SystemFont(10));
}

void placardButton::setCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void placardButton::setIcons(const QPixmap& up, const QPixmap& down)
{
    m_icon = up;
    m_iconDown = up.isNull() ? up : down;
    update();
}

void placardButton::SetButtonStyle(int style)
{
    if (style == kIconOnlyStyle)
        m_iconOnly = true;
    else if (style >= 0 && style < kIconOnlyStyle)
        m_bevel = style;
    update();
}

void placardButton::nextCheckState()
{
    setChecked(m_sticky && !isChecked());
}

void placardButton::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void placardButton::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

void placardButton::paintEvent(QPaintEvent*)
{
    // While it is held it shows what letting go would make of it.
    const bool down = isChecked() != isDown();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect().adjusted(0, 0, -1, -1), Grey(down ? 136 : 238));
    painter.drawPixmap(iconDX, iconDY, down ? m_iconDown : m_icon);
    if (m_iconOnly)
        return;

    const QColor inverted(textColor.rgb() ^ RGB_MASK);
    painter.setPen(!down ? textColor : invertTextColor ? inverted : textColorDown);
    painter.drawText(captionDX, (height() + fontInfo().pixelSize()) / 2 + captionDY, m_caption);

    const Bevel bevel = (down ? kBevelsDown : kBevelsUp)[m_bevel];
    painter.fillRect(0, 0, width(), 1, Grey(bevel.topLeft));
    painter.fillRect(0, 0, 1, height(), Grey(bevel.topLeft));
    painter.fillRect(width() - 1, 0, 1, height(), Grey(bevel.bottomRight));
    painter.fillRect(0, height() - 1, width(), 1, Grey(bevel.bottomRight));
}

} // namespace quillory
