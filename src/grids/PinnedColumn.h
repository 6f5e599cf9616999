// Keeps one column of a list in view at its left edge while the others scroll by beneath it.
#pragma once

#include <QWidget>

namespace quillory {

class Listbox;

// It only paints, and lets the mouse through to the list, which owns it.
class PinnedColumn : public QWidget {
public:
    explicit PinnedColumn(Listbox& list);

    int Column() const { return m_column; } // -1 for none
    void SetColumn(int column);

    // The width that it covers whenever the column's own place has scrolled out of view. It is 0 where the
    // list is too narrow to spare the room.
    int ReservedWidth() const;

    bool Covers(int x) const { return !isHidden() && x < width(); }

    // After the list has been laid out or scrolled.
    void Follow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintHeading(QPainter& painter, const QRect& rect) const;

    Listbox& m_list;
    int m_column = -1;
};

} // namespace quillory
