#include "toolkit/Pictures.h"

#include "platform/Files.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>

namespace quillory::Pictures {
namespace {

QHash<QString, QPixmap> loaded;

// The picture with each pixel's opacity scaled by a factor from 0 to 255.
template <typename Opacity>
QPixmap Faded(const QPixmap& picture, Opacity opacityAt)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = qAlpha(pixel) * opacityAt(QPoint(x, y), pixel) / 255;
            image.setPixel(x, y, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), alpha));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap Load(const QString& fileName, const QPixmap& mask, White white)
{
    if (const auto found = loaded.constFind(fileName); found != loaded.cend())
        return *found;

    QPixmap picture = QPixmap::fromImage(QImage(ChildPath(ResourcesFolder(), fileName)));
    if (picture.isNull())
        return picture;
    if (white == White::Transparent)
        picture = WithoutWhite(picture);
    if (!mask.isNull())
        picture = Masked(picture, mask);

    if (loaded.isEmpty())
        qAddPostRoutine([] { loaded.clear(); }); // pixmaps must not outlive the application object
    loaded.insert(fileName, picture);
    return picture;
}

QPixmap Masked(const QPixmap& picture, const QPixmap& mask)
{
    const QImage shape = mask.toImage();
    return Faded(picture,
                 [&](QPoint at, QRgb) { return shape.valid(at) ? 255 - qGray(shape.pixel(at)) : 255; });
}

QPixmap WithoutWhite(const QPixmap& picture)
{
    return Faded(picture, [](QPoint, QRgb pixel) { return (pixel & RGB_MASK) == RGB_MASK ? 0 : 255; });
}

} // namespace quillory::Pictures
