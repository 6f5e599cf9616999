#include "widgets/SplitterHandle.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace quillory {

namespace {

struct Greys {
    double light;
    double medium;
    double dark;
};

// Percentages of brightness, row by row; -1 is not drawn.
using Dimple = std::array<std::array<int, 5>, 5>;

constexpr Dimple kDimple = {{{-1, 49, 9, 48, -1},
                             {48, 2, 22, 29, 56},
                             {11, 37, 64, 75, 65},
                             {57, 64, 100, 100, 83},
                             {-1, 75, 96, 84, -1}}};
constexpr Dimple kDimmedDimple = {{{-1, 62, 42, 62, -1},
                                   {61, 38, 48, 51, 65},
                                   {44, 57, 71, 76, 72},
                                   {67, 70, 88, 89, 80},
                                   {-1, 77, 87, 81, -1}}};

QColor Grey(double value)
{
    const int level = qRound(std::min(value, 1.0) * 255);
    return {level, level, level};
}

bool IsDimmed(const SplitterLook& look)
{
    return !look.windowActive || !look.enabled;
}

Greys GreysOf(bool darkBackground, bool dimmed)
{
    if (darkBackground)
        return dimmed ? Greys{0.63, 0.55, 0.50} : Greys{0.58, 0.50, 0.42};
    return dimmed ? Greys{0.87, 0.82, 0.70} : Greys{0.75, 0.62, 0.55};
}

void DrawBar(QPainter& painter, QPoint at, bool large, const SplitterLook& look)
{
    // Rectangles are given as for a horizontal bar.
    const auto fill = [&](QRect rect, double grey) {
        const QRect turned(rect.topLeft().transposed(), rect.size().transposed());
        painter.fillRect((look.vertical ? turned : rect).translated(at), Grey(grey));
    };
    const Greys greys = GreysOf(look.darkBackground, IsDimmed(look));
    if (large) {
        fill({-9, -1, 19, 2}, greys.medium);
        fill({-8, 0, 17, 1}, greys.light);
    } else {
        fill({-5, 0, 11, 1}, greys.dark);
    }
}

void DrawSmallDimple(QPainter& painter, QPoint at, const SplitterLook& look)
{
    const double lighter = !look.windowActive && look.enabled ? 0.2 : 0;
    const double corner = look.darkBackground ? 0.68 : 0.8;
    const std::array greys = {corner, 0.44, corner, 0.44, 0.3, 0.6, corner, 0.6, corner};
    for (int pixel = 0; const double grey : greys) {
        painter.fillRect(at.x() - 1 + pixel % 3, at.y() - 1 + pixel / 3, 1, 1, Grey(grey + lighter));
        ++pixel;
    }
}

void DrawLargeDimple(QPainter& painter, QPoint at, const SplitterLook& look)
{
    const double factor = look.darkBackground ? 1.0 : 1.1;
    for (int y = at.y() - 2; const auto& row : IsDimmed(look) ? kDimmedDimple : kDimple) {
        for (int x = at.x() - 2; const int percent : row) {
            if (percent >= 0)
                painter.fillRect(x, y, 1, 1, Grey(percent * factor / 100));
            ++x;
        }
        ++y;
    }
}

SplitterHandle AutomaticHandle(const SplitterLook& look)
{
    const QSize bar = look.vertical ? look.size.transposed() : look.size;
    const int length = bar.width();
    const int thickness = bar.height();
    if (look.darkBackground)
        return thickness >= 6 && length >= 21 ? SplitterHandle{true, true, 1}
                                              : SplitterHandle{true, false, 3};
    if (thickness >= 13 && length >= 121)
        return {false, true, 2};
    return {false, false, thickness < 10 ? 2 : 3};
}

} // namespace

void SplitterHandle::ChooseHandle(int type, const SplitterLook& look)
{
    const std::array<SplitterHandle, 5> handles = {
        {AutomaticHandle(look), {false, false, 3}, {false, true, 2}, {true, false, 3}, {true, true, 1}}};
    if (type >= 0 && type < std::ssize(handles))
        *this = handles[static_cast<size_t>(type)];
    else
        handleCount = 0;
}

void SplitterHandle::DrawHandle(QPainter& painter, const SplitterLook& look) const
{
    const QPoint centre(look.size.width() / 2, look.size.height() / 2);
    const double step = handleDimple ? (handleLarge ? 5 : 3) : (handleLarge ? 1.5 : 1);
    const double reach = handleCount * step;

    // Dimples are strung along the bar; lines lie side by side across it.
    for (int i = static_cast<int>(step - reach); i <= reach; i += static_cast<int>(2 * step)) {
        const QPoint offset = handleDimple ? QPoint(-i, 0) : QPoint(0, i);
        const QPoint at = centre + (look.vertical ? offset.transposed() : offset);
        if (!handleDimple)
            DrawBar(painter, at, handleLarge, look);
        else if (handleLarge)
            DrawLargeDimple(painter, at, look);
        else
            DrawSmallDimple(painter, at, look);
    }
}

void DrawDragOutline(QPainter& painter, const SplitterLook& look, bool topVisible)
{
    painter.setPen(Grey(GreysOf(look.darkBackground, false).medium));
    painter.drawRect(QRect({}, look.size).adjusted(0, topVisible ? 0 : -1, -1, -1));
}

} // namespace quillory
