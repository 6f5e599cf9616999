// A developer's overlay on which a splitter marks its limits and its attached controls.
#pragma once

#include "toolkit/Holder.h"
#include "widgets/SplitterTravel.h"

#include <QImage>

namespace quillory {

// Add one to the splitter's holder, with any frame: it covers the holder and lets the mouse through.
class CanvasPaneSplitterDebugger : public QWidget, public Openable {
    Q_OBJECT

public:
    void Open() override;

    void SetDebug(bool on);
    void clearP();
    void markControl(const Control& control);
    void markSplitter(const Control& splitter, const SplitterTravel& travel, bool isVertical);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_marks;
    bool m_debug = false;
    bool m_alreadyWarned = false;
};

} // namespace quillory
