// A bar between controls. The user drags it, and the controls attached to it move, resize or hide.
#pragma once

#include "widgets/SplitterAttachment.h"
#include "widgets/SplitterHandle.h"
#include "widgets/SplitterTravel.h"

#include <QPointer>
#include <QVariant>

namespace quillory {

class CanvasPaneSplitterDebugger;

// It is vertical when it is taller than wide. Set any fixed limits first, and attach the controls in a
// handler of Opened(); if that attaches nothing, the controls that adjoin the bar are attached. It opens with
// its holder, or at the first call that needs it to, and from then on follows the holder's size by itself.
class PaneSplitter : public QWidget, public Openable, public SplitterTravel, public SplitterHandle {
    Q_OBJECT

public:
    bool DisableLiveDrag = false; // the controls follow only when the drag ends
    bool SwapOrientation = false;
    bool doNotAttachEmbeddedControls = false; // opening clears this
    bool showWarningsDialogs = false;         // about misuse by the owner; opening clears this too

    void Open() override;

    void attach(QWidget* control);
    void attachNearbyControls();
    void unAttach(QWidget* control, bool quiet = false);
    void unAttachAllControls();
    const QList<SplitterAttachment>& Attachments() const { return m_attached; }

    // These take effect at the next move; only centring does at once.
    void setAttachedControlMinSizeVisible(QWidget* control, int size);
    void setAttachedControlShouldResize(QWidget* control, bool resize);
    void setAttachedControlShouldMove(QWidget* control, bool move);
    void setAttachedControlShouldCenter(QWidget* control, bool center);
    void setAttachedControlNormallyVisible(QWidget* control, bool visible);

    // The controls whose outer edges bound the bar's travel.
    void setMinAttachedControl(QWidget* control, bool onlyIfFarther);
    void setMaxAttachedControl(QWidget* control, bool onlyIfFarther);
    void setMinLimit(int limit);
    void setMaxLimit(int limit);
    void setMinLimitOffset(int offset);
    void setMaxLimitOffset(int offset);
    // Holds the bar where it leaves the control whole.
    void setMinLimitOffset(const Control& control);
    void setMaxLimitOffset(const Control& control);

    int position();
    void setPosition(int position);
    double proportion();
    void setProportion(const QVariant& value);
    void resetPosition();
    void moveDistance(int distance, bool force);

    // Brings the limits up to date with the holder, and the bar and its controls within them.
    void behave();

    void setHandleType(int type); // see SplitterHandle
    void setConceal(bool conceal);
    void setDebug(bool on); // needs a CanvasPaneSplitterDebugger in the holder

signals:
    void Opened();
    void Moved(int distance);
    void MouseEnter();
    void MouseDown(QPoint point);
    void MouseDrag(QPoint point);
    void MouseUp(QPoint point);
    void Paint(QPainter* painter);

protected:
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    const Frame& Bar() const { return m_self->GetFrame(); }
    int HolderSize() const;
    SplitterLook Look() const;
    void assignLimits();
    void assignCursor();
    void adjustAttachedControls(int distance, bool force);
    void refreshDebugCanvas(bool clear = true);

    SplitterAttachment* FindAttached(const QWidget* control);
    SplitterAttachment* FindOrWarn(const QWidget* control, const QString& method);
    bool warningIfNonAttached(const QString& method) const;
    void Warn(const QString& text) const;

    Control* m_self = nullptr; // set as it opens
    SplitterAxis m_axis;
    QList<SplitterAttachment> m_attached;
    const Control* m_minControl = nullptr;
    const Control* m_maxControl = nullptr;

    int m_positionAtOpen = 0;
    int m_holderSizeAtOpen = 0;
    double m_proportionAtOpen = 0;

    std::optional<QPoint> m_grabPoint; // during a drag
    int m_positionAtMouseDown = 0;
    bool m_conceal = false;
    QPointer<CanvasPaneSplitterDebugger> m_debugCanvas;
};

// Between whole pages it is the same splitter.
using ccPaneSplitter = PaneSplitter;

} // namespace quillory
