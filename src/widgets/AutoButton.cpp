#include "widgets/AutoButton.h"

#include "toolkit/Pictures.h"

#include <QKeyEvent>
#include <QPainter>

#include <array>

namespace quillory {
namespace {

QPixmap PictureOf(AutoButton::Type type)
{
    using namespace Pictures;
    constexpr std::array kPictures = {AddButton,     RemoveButton, ActionMenuButton, HelpButton, DeleteButton,
                                      column2_16x16, ok,           xcancel};
    const auto index = static_cast<size_t>(type) - 1;
    return index < kPictures.size() ? kPictures[index]() : QPixmap();
}

QPixmap Recolored(const QPixmap& source, QColor (*change)(QColor))
{
    QImage image = Pictures::WithoutWhite(source).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, change(image.pixelColor(x, y)));
    }
    return QPixmap::fromImage(image);
}

} // namespace

AutoButton::AutoButton(Type type, const QString& helpTag) : AutoButton(PictureOf(type), helpTag) {}

AutoButton::AutoButton(const QPixmap& picture, const QString& helpTag)
    : m_enabledIcon(Pictures::WithoutWhite(picture)),
      m_pressedIcon(makePressedIcon(picture)),
      m_disabledIcon(makeDisabledIcon(picture))
{
    setToolTip(helpTag);
    setAccessibleName(helpTag);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &AutoButton::pressed, this, &AutoButton::UpdateLabel);
    connect(this, &AutoButton::released, this, &AutoButton::UpdateLabel);
    connect(this, &AutoButton::toggled, this, &AutoButton::UpdateLabel);
}

QPixmap AutoButton::makeDisabledIcon(const QPixmap& source)
{
    return Recolored(source, [](QColor color) {
        color.setAlpha(color.alpha() * 130 / 255);
        return color;
    });
}

QPixmap AutoButton::makePressedIcon(const QPixmap& source)
{
    return Recolored(source, [](QColor color) {
        constexpr float kDarkness = 0.13F;
        return QColor::fromHsvF(color.hsvHueF(), color.hsvSaturationF(),
                                std::max(color.valueF() - kDarkness, 0.0F), color.alphaF());
    });
}

bool AutoButton::hitButton(const QPoint& point) const
{
    return rect().adjusted(1, 1, 0, 0).contains(point);
}

void AutoButton::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void AutoButton::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

void AutoButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, LooksPressed() ? m_pressedIcon : isEnabled() ? m_enabledIcon : m_disabledIcon);
}

void AutoButton::UpdateLabel()
{
    if (!myText)
        return;
    QFont font = myText->font();
    font.setBold(LooksPressed());
    myText->setFont(font);
}

} // namespace quillory
