// The splitter's set of attached controls, and its warnings to an owner who misuses it.
#include "platform/UserInterface.h"
#include "widgets/PaneSplitter.h"

#include <algorithm>

namespace quillory {

void PaneSplitter::attach(QWidget* widget)
{
    Open();
    Control* control = ControlOf(widget);
    if (!control || control == m_self)
        return;
    if (FindAttached(widget)) {
        Warn("The control '" + control->Name() + "' is already attached to paneSplitter '" + objectName() +
             "'.   This attach request will be ignored.");
        return;
    }

    const bool embedded = control->Parent() && FindAttached(control->Parent()->Widget());
    const SplitterAttachment attached = SplitterAttachment::Suggest(*control, Bar(), m_axis, embedded);
    m_attached << attached;
    if (attached.behind)
        setMinAttachedControl(widget, true);
    else
        setMaxAttachedControl(widget, true);
    RaiseOffset(attached.behind, attached.offsetSize);

    for (const Control* each : HolderOf(this)->Controls()) {
        if (each->Parent() == control && !doNotAttachEmbeddedControls)
            attach(each->Widget());
    }
}

void PaneSplitter::attachNearbyControls()
{
    Open();
    for (const Control* control : HolderOf(this)->Controls()) {
        if (control->Parent() == m_self->Parent() && m_axis.Adjoins(Bar(), control->GetFrame()))
            attach(control->Widget());
    }
}

void PaneSplitter::unAttach(QWidget* widget, bool quiet)
{
    const SplitterAttachment* attached = quiet ? FindAttached(widget) : FindOrWarn(widget, "unAttach");
    if (!attached)
        return;
    const Control* control = attached->control;
    m_attached.removeIf([&](const SplitterAttachment& each) { return each.control == control; });

    for (const Control* each : HolderOf(this)->Controls()) {
        if (each->Parent() == control)
            unAttach(each->Widget(), true);
    }
}

void PaneSplitter::unAttachAllControls()
{
    m_attached.clear();
    m_minControl = nullptr;
    m_maxControl = nullptr;
}

void PaneSplitter::setAttachedControlMinSizeVisible(QWidget* control, int size)
{
    if (SplitterAttachment* attached = FindOrWarn(control, "setAttachedControlMinSizeVisible"))
        attached->minSizeVisible = size;
}

void PaneSplitter::setAttachedControlShouldResize(QWidget* control, bool resize)
{
    if (SplitterAttachment* attached = FindOrWarn(control, "setAttachedControlShouldResize")) {
        attached->shouldResize = resize;
        attached->shouldCenter = attached->shouldCenter && !resize;
    }
}

void PaneSplitter::setAttachedControlShouldMove(QWidget* control, bool move)
{
    if (SplitterAttachment* attached = FindOrWarn(control, "setAttachedControlShouldMove"))
        attached->shouldMove = move;
}

void PaneSplitter::setAttachedControlShouldCenter(QWidget* control, bool center)
{
    if (SplitterAttachment* attached = FindOrWarn(control, "setAttachedControlShouldCenter")) {
        attached->shouldCenter = center;
        attached->shouldResize = attached->shouldResize && !center;
        assignLimits();
        adjustAttachedControls(0, false);
    }
}

void PaneSplitter::setAttachedControlNormallyVisible(QWidget* control, bool visible)
{
    if (SplitterAttachment* attached = FindOrWarn(control, "setAttachedControlNormallyVisible"))
        attached->normallyVisible = visible;
}

void PaneSplitter::setMinAttachedControl(QWidget* widget, bool onlyIfFarther)
{
    Open();
    const Control* control = ControlOf(widget);
    if (!onlyIfFarther || !m_minControl ||
        (control && m_axis.Start(control->GetFrame()) < m_axis.Start(m_minControl->GetFrame())))
        m_minControl = control;
    refreshDebugCanvas();
}

void PaneSplitter::setMaxAttachedControl(QWidget* widget, bool onlyIfFarther)
{
    Open();
    const Control* control = ControlOf(widget);
    if (!onlyIfFarther || !m_maxControl ||
        (control && m_axis.End(control->GetFrame()) > m_axis.End(m_maxControl->GetFrame())))
        m_maxControl = control;
    refreshDebugCanvas();
}

SplitterAttachment* PaneSplitter::FindAttached(const QWidget* control)
{
    const auto found = std::ranges::find_if(
        m_attached, [&](const SplitterAttachment& each) { return each.control->Widget() == control; });
    return found == m_attached.end() ? nullptr : &*found;
}

SplitterAttachment* PaneSplitter::FindOrWarn(const QWidget* control, const QString& method)
{
    if (SplitterAttachment* attached = FindAttached(control))
        return attached;

    const QString call = " passed to the PaneSplitter '" + objectName() + "' method '" + method + "' ";
    if (control) {
        Warn("The control '" + control->objectName() + u'\'' + call +
             "has not been attached.\n\nControl must be attached BEFORE calling this method.");
    } else {
        Warn("The control" + call + "is NIL.\n\nDon't go calling this method with nonexistent controls!");
    }
    return nullptr;
}

bool PaneSplitter::warningIfNonAttached(const QString& method) const
{
    if (m_attached.isEmpty()) {
        Warn("PaneSplitter '" + objectName() + "' method '" + method +
             "' WARNING:\n\nAll controls should be attached BEFORE calling this method.   Call will be "
             "ignored.");
    }
    return m_attached.isEmpty();
}

void PaneSplitter::Warn(const QString& text) const
{
    if (showWarningsDialogs)
        MsgBox(text);
}

} // namespace quillory
