// The grip that a splitter shows at its centre.
#pragma once

#include <QSize>

class QPainter;

namespace quillory {

struct SplitterLook {
    QSize size;
    bool vertical = false;
    bool darkBackground = false;
    bool windowActive = true;
    bool enabled = true;
};

struct SplitterHandle {
    bool handleDimple = false; // the marks are dimples, not lines
    bool handleLarge = false;
    int handleCount = 0;

    // 0 what suits the bar, 1 three small lines, 2 two large lines, 3 three small dimples, 4 one large
    // dimple; any other number gives no marks.
    void ChooseHandle(int type, const SplitterLook& look);

    void DrawHandle(QPainter& painter, const SplitterLook& look) const;
};

// Shows where the bar is while it is dragged ahead of its controls.
void DrawDragOutline(QPainter& painter, const SplitterLook& look, bool topVisible);

} // namespace quillory
