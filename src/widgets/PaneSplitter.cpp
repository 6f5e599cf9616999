// The splitter's opening, moving and painting.
#include "widgets/PaneSplitter.h"

#include "platform/Command.h"
#include "platform/Numbers.h"
#include "platform/UserInterface.h"
#include "widgets/CanvasPaneSplitterDebugger.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace quillory {

void PaneSplitter::Open()
{
    if (m_self)
        return;
    m_self = ControlOf(this);
    if (!m_self)
        throw std::logic_error("A splitter needs a holder");

    m_axis.vertical = (Bar().width < Bar().height) != SwapOrientation;
    m_positionAtOpen = position();
    m_holderSizeAtOpen = HolderSize();
    showWarningsDialogs = false;
    doNotAttachEmbeddedControls = false;
    SplitterTravel::Open(HolderSize(), m_axis.Extent(Bar()));
    assignCursor();
    setHandleType(0);

    emit Opened();
    if (m_attached.isEmpty())
        attachNearbyControls();
    assignLimits();
    MeasureProportion(position());
    m_proportionAtOpen = Proportion();
    ConnectGuarded(HolderOf(this), &Holder::Resized, this, &PaneSplitter::behave);
}

int PaneSplitter::HolderSize() const
{
    return m_axis.vertical ? HolderOf(this)->Width() : HolderOf(this)->Height();
}

void PaneSplitter::assignLimits()
{
    std::optional<int> first;
    std::optional<int> last;
    if (m_minControl)
        first = m_axis.Start(m_minControl->GetFrame()) - m_axis.Extent(Bar());
    if (m_maxControl)
        last = m_axis.End(m_maxControl->GetFrame());
    AssignLimits(first, last, HolderSize());
}

void PaneSplitter::setMinLimit(int limit)
{
    Open();
    MinLimit = limit;
    setMinAttachedControl(nullptr, false);
}

void PaneSplitter::setMaxLimit(int limit)
{
    Open();
    MaxLimit = limit;
    setMaxAttachedControl(nullptr, false);
}

void PaneSplitter::setMinLimitOffset(int offset)
{
    Open();
    MinLimitOffset = std::max(offset, 0);
    refreshDebugCanvas();
}

void PaneSplitter::setMaxLimitOffset(int offset)
{
    Open();
    MaxLimitOffset = std::max(offset, 0);
    refreshDebugCanvas();
}

void PaneSplitter::setMinLimitOffset(const Control& control)
{
    Open();
    assignLimits();
    MinLimitOffset = m_axis.End(control.GetFrame()) - MinLimit;
    refreshDebugCanvas();
}

void PaneSplitter::setMaxLimitOffset(const Control& control)
{
    Open();
    assignLimits();
    MaxLimitOffset = MaxLimit - m_axis.Start(control.GetFrame()) + m_axis.Extent(Bar());
    refreshDebugCanvas();
}

int PaneSplitter::position()
{
    Open();
    return m_axis.Start(Bar());
}

void PaneSplitter::setPosition(int target)
{
    const int before = position();
    if (warningIfNonAttached("setPosition"))
        return;
    moveDistance(ToInt(double(target) - before), false); // the target comes from a document
    if (DisableLiveDrag)
        adjustAttachedControls(position() - before, true);
    refreshDebugCanvas();
}

double PaneSplitter::proportion()
{
    Open();
    return Proportion();
}

void PaneSplitter::setProportion(const QVariant& value)
{
    Open();
    if (warningIfNonAttached("setProportion"))
        return;
    const bool isDecimal = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
    if (showWarningsDialogs && !isDecimal && value.toInt() != 0 && value.toInt() != 1) {
        Warn("The value type passed to the PaneSplitter '" + objectName() +
             "' method 'setProportion' is not a single or double.\n\nProportion must be referenced as a "
             "single or "
             "double - double is preferred as that is how it is referenced internally.");
        return;
    }

    AimAtProportion(value.toDouble());
    const QScopedValueRollback proportional(StayProportional, true);
    behave();
    refreshDebugCanvas();
}

void PaneSplitter::resetPosition()
{
    Open();
    const bool followsFarEdge = m_self->LockedEdges().testFlag(m_axis.vertical ? Lock::Right : Lock::Bottom);
    if (StayProportional)
        setProportion(m_proportionAtOpen);
    else
        setPosition(m_positionAtOpen + (followsFarEdge ? HolderSize() - m_holderSizeAtOpen : 0));
}

void PaneSplitter::moveDistance(int distance, bool force)
{
    const int before = position();
    distance = Move(before, distance, force);
    if (distance == 0 && !force)
        return;

    m_self->SetFrame(m_axis.With(Bar(), before + distance, m_axis.Extent(Bar())));
    if (m_grabPoint && m_debugCanvas)
        m_debugCanvas->clearP();
    if (!DisableLiveDrag || force)
        adjustAttachedControls(distance, force);
    if (!DisableLiveDrag)
        emit Moved(distance);
}

void PaneSplitter::behave()
{
    Open();
    assignLimits();
    moveDistance(0, true);
    refreshDebugCanvas(false);
}

void PaneSplitter::adjustAttachedControls(int distance, bool force)
{
    for (const SplitterAttachment& attached : std::as_const(m_attached)) {
        attached.Follow(Bar(), m_axis, distance, attached.behind ? MinLimit : MaxLimit);
        if (m_debugCanvas)
            m_debugCanvas->markControl(*attached.control);
    }
    if (force)
        return;

    for (const SplitterAttachment& attached : std::as_const(m_attached)) {
        auto* other = qobject_cast<PaneSplitter*>(attached.control->Widget());
        if (other && other->m_axis.vertical == m_axis.vertical)
            other->behave();
    }
}

void PaneSplitter::enterEvent(QEnterEvent*)
{
    assignCursor();
    emit MouseEnter();
}

void PaneSplitter::mousePressEvent(QMouseEvent* event)
{
    if (m_conceal || !m_self || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    assignLimits();
    m_grabPoint = event->pos();
    m_positionAtMouseDown = position();
    refreshDebugCanvas();
    update();
    emit MouseDown(event->pos());
}

void PaneSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_grabPoint)
        return;
    const QPoint pulled = event->pos() - *m_grabPoint;
    moveDistance(m_axis.vertical ? pulled.x() : pulled.y(), false);
    refreshDebugCanvas(false);
    emit MouseDrag(event->pos());
}

void PaneSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_grabPoint || event->button() != Qt::LeftButton)
        return;
    if (DisableLiveDrag) {
        adjustAttachedControls(position() - m_positionAtMouseDown, false);
        emit Moved(position() - m_positionAtMouseDown);
    }
    m_grabPoint.reset();
    refreshDebugCanvas();
    update();
    emit MouseUp(event->pos());
}

void PaneSplitter::assignCursor()
{
    if (m_conceal || !isEnabled())
        unsetCursor();
    else
        setCursor(m_axis.vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
}

SplitterLook PaneSplitter::Look() const
{
    constexpr int kDarkBelow = 200;
    return {.size = size(),
            .vertical = m_axis.vertical,
            .darkBackground = palette().color(QPalette::Window).lightness() < kDarkBelow,
            .windowActive = isActiveWindow(),
            .enabled = isEnabled()};
}

void PaneSplitter::setHandleType(int type)
{
    Open();
    ChooseHandle(type, Look());
    update();
}

void PaneSplitter::setConceal(bool conceal)
{
    Open();
    m_conceal = conceal;
    update();
}

void PaneSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_conceal) {
        if (DisableLiveDrag && m_grabPoint)
            DrawDragOutline(painter, Look(), y() >= 0);
        DrawHandle(painter, Look());
    }
    emit Paint(&painter);
}

bool PaneSplitter::event(QEvent* event)
{
    // The handle is paler while its window is inactive or the bar disabled. Qt repaints for neither, since
    // the palette stays the same.
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate || type == QEvent::EnabledChange)
        update();
    return QWidget::event(event);
}

void PaneSplitter::setDebug(bool on)
{
    Open();
    if (m_debugCanvas)
        m_debugCanvas->SetDebug(false);
    m_debugCanvas =
        on ? HolderOf(this)->findChild<CanvasPaneSplitterDebugger*>(QString(), Qt::FindDirectChildrenOnly)
           : nullptr;

    if (m_debugCanvas) {
        m_debugCanvas->SetDebug(true);
        refreshDebugCanvas();
    } else if (on) {
        MsgBox("PaneSplitter '" + objectName() +
               "' needs a CanvasPaneSplitterDebugger to be present in the window for debug mode to work.");
    }
}

void PaneSplitter::refreshDebugCanvas(bool clear)
{
    if (!m_debugCanvas)
        return;
    if (clear)
        m_debugCanvas->clearP();
    m_debugCanvas->markSplitter(*m_self, *this, m_axis.vertical);
}

} // namespace quillory
