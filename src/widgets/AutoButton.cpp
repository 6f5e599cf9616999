#include "widgets/AutoButton.h"

#include "toolkit/Pictures.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>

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

AutoButton::AutoButton(const QPixmap& picture, const QString& helpTag) : m_picture(picture)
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

QPixmap AutoButton::Picture(Look look) const
{
    const QString key = u"AutoButton %1 %2"_qs.arg(m_picture.cacheKey()).arg(static_cast<int>(look));
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    switch (look) {
    case Look::Enabled:
        picture = Pictures::WithoutWhite(m_picture);
        break;
    case Look::Pressed:
        picture = makePressedIcon(m_picture);
        break;
    case Look::Disabled:
        picture = makeDisabledIcon(m_picture);
        break;
    }
    QPixmapCache::insert(key, picture);
    return picture;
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
    painter.drawPixmap(0, 0,
                       Picture(LooksPressed() ? Look::Pressed
                               : isEnabled()  ? Look::Enabled
                                              : Look::Disabled));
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
