#include "toolkit/Holder.h"

#include "platform/Command.h"

#include <QEvent>
#include <QLayout>

#include <algorithm>

namespace quillory {

Control::Control(QWidget* widget, Frame frame, Locks locks, Control* parent)
    : m_widget(widget), m_frame(frame), m_locks(locks), m_parent(parent)
{
    if (parent)
        parent->m_children.push_back(this);
}

void Control::SetFrame(Frame frame)
{
    const Frame old = std::exchange(m_frame, frame);
    const QPoint origin = m_parent ? QPoint(m_parent->Left(), m_parent->Top()) : QPoint();
    const QSize size(frame.width, frame.height);
    m_widget->setGeometry({QPoint(frame.left, frame.top) - origin, size.expandedTo({0, 0})});

    if (auto* holder = qobject_cast<Holder*>(m_widget))
        holder->SetSize(size);
    for (Control* child : m_children)
        child->Follow({frame.left - old.left, frame.top - old.top}, size - QSize(old.width, old.height));
    if (m_row)
        m_row->ArrangeRowsOf(*this);
}

void Control::Follow(QPoint moved, QSize grown)
{
    Frame frame = m_frame;
    frame.left += moved.x();
    frame.top += moved.y();
    if (m_locks.testFlag(Lock::Right))
        (m_locks.testFlag(Lock::Left) ? frame.width : frame.left) += grown.width();
    if (m_locks.testFlag(Lock::Bottom))
        (m_locks.testFlag(Lock::Top) ? frame.height : frame.top) += grown.height();
    SetFrame(frame);
}

bool Control::Visible() const
{
    return !m_widget->isHidden() || !m_widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

Holder::Holder(QSize designSize, QWidget* parent)
    : QWidget(parent), m_designSize(designSize), m_size(designSize)
{
    resize(designSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Holder::Adopt(QWidget* widget, QWidget* parent, const QString& name, Frame frame, Locks locks)
{
    widget->setObjectName(name);
    widget->setParent(parent ? parent : this);
    Control& control =
        *m_controls.emplace_back(std::make_unique<Control>(widget, frame, locks, ControlOf(parent)));
    control.SetFrame(frame);
    if (isVisible() && control.Visible())
        widget->show();
}

void Holder::CatchUp(Control& control)
{
    control.Follow({}, m_size - m_designSize);
    if (m_open)
        m_unopened.push_back(&control);
}

void Holder::OpenLate()
{
    for (const Control* control : std::exchange(m_unopened, {})) {
        if (auto* openable = dynamic_cast<Openable*>(control->Widget()))
            openable->Open();
    }
}

QList<Control*> Holder::Controls() const
{
    QList<Control*> controls;
    for (const auto& control : m_controls)
        controls << control.get();
    return controls;
}

void Holder::SetSize(QSize size)
{
    const QSize grown = size - std::exchange(m_size, size);
    if (grown.isNull())
        return;

    resize(size.expandedTo({0, 0}));
    for (Control* control : Controls()) {
        if (!control->Parent())
            control->Follow({}, grown);
    }
    if (m_open)
        emit Resized();
}

void Holder::KeepInRow(const QList<QWidget*>& row, int spacing, int rightMargin)
{
    Row& added = m_rows.emplace_back(Row{{}, {}, rightMargin});
    for (QWidget* widget : row) {
        Control* control = ControlOf(widget);
        Q_ASSERT(control && HolderOf(widget) == this && !control->Parent());
        const Control* before = added.controls.isEmpty() ? nullptr : added.controls.last();
        added.spacings << (before ? std::clamp(control->Left() - before->Left() - before->Width(), 0, spacing)
                                  : 0);
        control->m_row = this;
        added.controls << control;
        widget->installEventFilter(this);
    }
    Arrange(added);
}

void Holder::ArrangeRowsOf(const Control& control)
{
    for (const Row& row : m_rows) {
        if (row.controls.contains(&control))
            Arrange(row);
    }
}

void Holder::Arrange(const Row& row)
{
    struct Place {
        const Control* control;
        int spacing;
        int left;
        int right;
        bool stretches;
    };
    std::vector<Place> places;
    for (qsizetype i = 0; i < row.controls.size(); ++i) {
        const Control* control = row.controls[i];
        if (!control->Widget()->isHidden() && control->Width() > 0)
            places.push_back({control, row.spacings[i], control->Left(), control->Left() + control->Width(),
                              control->LockedEdges().testFlags(Lock::LeftRight)});
    }
    for (std::size_t i = 1; i < places.size(); ++i) {
        Place& place = places[i];
        const int along = places[i - 1].right + place.spacing - place.left;
        if (along > 0) {
            place.left += along;
            place.right = std::max(place.left, place.right + (place.stretches ? 0 : along));
        }
    }
    // One that has given up all its room keeps none between its neighbours either.
    for (const Place& place : places) {
        if (place.left == place.right)
            place.control->Widget()->setGeometry(place.left, place.control->Top(), 0, 0);
    }
    std::erase_if(places, [](const Place& place) { return place.left == place.right; });
    for (std::size_t i = places.size(); i-- > 0;) {
        Place& place = places[i];
        const int end =
            i + 1 == places.size() ? Width() - row.rightMargin : places[i + 1].left - places[i + 1].spacing;
        const int back = place.right - end;
        if (back > 0) {
            place.right -= back;
            place.left = place.stretches ? std::min(place.left, place.right) : place.left - back;
        }
    }
    for (const Place& place : places) {
        const Control& control = *place.control;
        control.Widget()->setGeometry(place.left, control.Top(), place.right - place.left,
                                      std::max(control.Height(), 0));
    }
}

bool Holder::eventFilter(QObject* watched, QEvent* event)
{
    // Showing or hiding a control of a row gives its room to the others, or takes it back.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        if (const Control* control = ControlOf(qobject_cast<QWidget*>(watched)))
            ArrangeRowsOf(*control);
    }
    return QWidget::eventFilter(watched, event);
}

void Holder::Open()
{
    if (m_open)
        return;

    if (!ControlOf(this)) {
        // A window that is not showing yet has neither laid itself out nor sent a resize event.
        if (QLayout* layout = window()->layout()) {
            window()->ensurePolished();
            layout->invalidate();
            layout->activate();
        }
        SetSize(size());
    }
    for (const Control* control : Controls()) {
        if (auto* openable = dynamic_cast<Openable*>(control->Widget()))
            openable->Open();
    }
    m_open = true;
    emit Opened();
}

void Holder::resizeEvent(QResizeEvent*)
{
    // Inside another holder it is the frame that counts, which may be smaller than any widget can be.
    if (!ControlOf(this))
        Guarded([this] { SetSize(size()); });
}

Holder* HolderOf(const QWidget* widget)
{
    while (widget && !widget->isWindow()) {
        if (auto* holder = qobject_cast<Holder*>(widget->parentWidget()))
            return holder;
        widget = widget->parentWidget();
    }
    return nullptr;
}

Control* ControlOf(const QWidget* widget)
{
    if (const Holder* holder = HolderOf(widget)) {
        for (const auto& control : holder->m_controls) {
            if (control->Widget() == widget)
                return control.get();
        }
    }
    return nullptr;
}

bool IsShown(const QWidget& control)
{
    return control.isVisibleTo(control.window()) && !control.size().isEmpty();
}

void FocusIfShown(QWidget& control)
{
    if (IsShown(control))
        control.setFocus();
}

Holder* PagePanel::AddPage()
{
    auto* page = Add<Holder>(u"Page%1"_qs.arg(PageCount()), {0, 0, Width(), Height()}, Lock::All,
                             QSize(Width(), Height()));
    page->setVisible(PageCount() == m_value);
    m_pages << page;
    return page;
}

void PagePanel::SetValue(int index)
{
    if (index == m_value || !Page(index))
        return;
    // Shown first, so that the focus has somewhere to go.
    Page(index)->show();
    Page(std::exchange(m_value, index))->hide();
    emit Change();
}

} // namespace quillory
