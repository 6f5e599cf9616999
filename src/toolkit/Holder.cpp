#include "toolkit/Holder.h"

#include "platform/Command.h"

#include <QLayout>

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
