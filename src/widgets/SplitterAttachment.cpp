#include "widgets/SplitterAttachment.h"

#include "toolkit/Controls.h"
#include "toolkit/Listbox.h"
#include "widgets/AutoButton.h"
#include "widgets/PaneSplitter.h"
#include "widgets/placardButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace quillory {
namespace {

bool IsNear(int a, int b)
{
    return std::abs(a - b) < 5;
}

// What suits a kind of control beside a bar of one orientation.
struct Manner {
    int minSizeVisible = 2;
    bool resizes = false;
    int offsetSize = 30;
};

template <typename... Kinds>
bool IsAny(const Control& control)
{
    return (control.Is<Kinds>() || ...);
}

Manner MannerBesideVerticalBar(const Control& control)
{
    if (control.Is<Listbox>())
        return {20, true, 86};
    if (IsAny<QCheckBox, QRadioButton>(control))
        return {18, false, 60};
    if (const auto* area = qobject_cast<QTextEdit*>(control.Widget()))
        return {20, true, area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 60 : 80};
    if (control.Is<QLineEdit>())
        return {20, true};
    if (control.Is<QComboBox>())
        return {18, true, 40};
    return control.Is<QLabel>() ? Manner{2, false, 40} : Manner();
}

Manner MannerBesideHorizontalBar(const Control& control)
{
    if (const auto* list = qobject_cast<Listbox*>(control.Widget()))
        return {20, true, list->ScrollsSideways() ? 66 : 30};
    if (const auto* area = qobject_cast<QTextEdit*>(control.Widget()))
        return {2, true, area->lineWrapMode() == QTextEdit::NoWrap ? 46 : 30};
    return {2, control.Is<MultiLineLabel>()};
}

Manner MannerOf(const Control& control, SplitterAxis axis)
{
    if (control.Is<PaneSplitter>())
        return {2, (control.Width() < control.Height()) != axis.vertical};
    if (control.Is<QTabWidget>())
        return {28, true, 140};
    if (IsAny<QGroupBox, PagePanel>(control))
        return {28, true, 100};
    if (control.Is<Holder>())
        return {0, true};
    if (IsAny<Separator, AutoButton, placardButton>(control))
        return {2, true};

    Manner manner = axis.vertical ? MannerBesideVerticalBar(control) : MannerBesideHorizontalBar(control);
    manner.resizes =
        manner.resizes || control.LockedEdges().testFlag(axis.vertical ? Lock::LeftRight : Lock::TopBottom);
    return manner;
}

} // namespace

Frame SplitterAxis::With(Frame frame, int start, int extent) const
{
    (vertical ? frame.left : frame.top) = start;
    (vertical ? frame.width : frame.height) = extent;
    return frame;
}

bool SplitterAxis::Adjoins(const Frame& bar, const Frame& frame) const
{
    const SplitterAxis along = Across();
    const bool overlaps = along.Start(frame) < along.End(bar) + 5 && along.End(frame) > along.Start(bar) - 5;
    return overlaps && (IsNear(Start(bar), End(frame)) || IsNear(End(bar), Start(frame)));
}

SplitterAttachment SplitterAttachment::Suggest(Control& control, const Frame& bar, SplitterAxis axis,
                                               bool embedded)
{
    const Manner manner = MannerOf(control, axis);
    const bool behind = axis.Start(control.GetFrame()) < axis.Start(bar);
    const bool reachesBar =
        !embedded || (behind && IsNear(axis.End(control.GetFrame()), axis.End(control.Parent()->GetFrame())));
    return {.control = &control,
            .behind = behind,
            .shouldMove = !behind && !embedded,
            .shouldResize = manner.resizes && reachesBar,
            .normallyVisible = control.Visible(),
            .minSizeVisible = manner.minSizeVisible,
            .offsetSize = manner.offsetSize};
}

void SplitterAttachment::Follow(const Frame& bar, SplitterAxis axis, int distance, int limit) const
{
    int start = axis.Start(control->GetFrame());
    int extent = axis.Extent(control->GetFrame());
    if (shouldCenter) {
        start = (axis.End(bar) + limit - extent) / 2;
    } else {
        start += shouldMove ? distance : 0;
        extent += !shouldResize ? 0 : behind ? distance : -distance;
    }
    control->SetFrame(axis.With(control->GetFrame(), start, extent));

    const bool visible = HasRoom(bar, axis) && (control->Visible() || normallyVisible);
    if (visible != control->Visible())
        control->SetVisible(visible);
}

bool SplitterAttachment::HasRoom(const Frame& bar, SplitterAxis axis) const
{
    const Frame& frame = control->GetFrame();
    if (axis.Extent(frame) < std::max(minSizeVisible, 1))
        return false;

    const int covered = behind ? axis.End(frame) - axis.Start(bar) : axis.End(bar) - axis.Start(frame);
    if (!shouldMove && !shouldResize && covered > (axis.vertical ? 1 : 2))
        return false;

    if (!control->Parent() || control->Is<PaneSplitter>())
        return true;
    const Frame& parent = control->Parent()->GetFrame();
    const auto inside = [&](SplitterAxis each) {
        return each.Start(frame) >= each.Start(parent) && each.End(frame) <= each.End(parent);
    };
    return inside(axis) && inside(axis.Across());
}

} // namespace quillory
