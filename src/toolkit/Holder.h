// Pages and dialogs whose controls have given pixel frames and locked edges.
#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace quillory {

// In the holder's coordinates. A splitter may make the size negative; the widget then gets 0.
struct Frame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Frame&) const = default;
};

// The edges that keep their distance from the holder's. Locked on neither side, a control stays where it is.
enum class Lock {
    None = 0,
    Left = 1,
    Top = 2,
    Right = 4,
    Bottom = 8,
    LeftRight = 5,
    TopBottom = 10,
    All = 15
};
Q_DECLARE_FLAGS(Locks, Lock)
Q_DECLARE_OPERATORS_FOR_FLAGS(Locks)

// For a control that has work to do once all the controls of its holder exist and have their real frames.
class Openable {
public:
    virtual ~Openable() = default;
    virtual void Open() = 0;
};

class Holder;

// A widget's place in its holder.
class Control {
    Q_DISABLE_COPY_MOVE(Control)

public:
    Control(QWidget* widget, Frame frame, Locks locks, Control* parent);

    QWidget* Widget() const { return m_widget; }
    QString Name() const { return m_widget->objectName(); }

    // The control's kind: Is<QLabel>() holds for every kind of label.
    template <typename Kind>
    bool Is() const
    {
        return dynamic_cast<Kind*>(m_widget) != nullptr;
    }

    // The control that this one is embedded in, such as a group box. It moves with it and is locked to it.
    Control* Parent() const { return m_parent; }

    Locks LockedEdges() const { return m_locks; }
    void SetLockedEdges(Locks locks) { m_locks = locks; }

    const Frame& GetFrame() const { return m_frame; }
    int Left() const { return m_frame.left; }
    int Top() const { return m_frame.top; }
    int Width() const { return m_frame.width; }
    int Height() const { return m_frame.height; }

    void SetFrame(Frame frame);
    void SetLeft(int left) { SetFrame({left, Top(), Width(), Height()}); }
    void SetTop(int top) { SetFrame({Left(), top, Width(), Height()}); }
    void SetWidth(int width) { SetFrame({Left(), Top(), width, Height()}); }
    void SetHeight(int height) { SetFrame({Left(), Top(), Width(), height}); }

    // The control's own flag, whether or not its page or window is showing.
    bool Visible() const;
    void SetVisible(bool visible) { m_widget->setVisible(visible); }

private:
    friend class Holder;

    // What the control lies in has moved and grown by so much.
    void Follow(QPoint moved, QSize grown);

    QWidget* m_widget;
    Frame m_frame;
    Locks m_locks;
    Control* m_parent;
    std::vector<Control*> m_children;
    Holder* m_row = nullptr; // the holder that keeps it in a row
};

// Build it at its design size, one line per control:
//
//     lbRoster = Add<Listbox>("lbRoster", {20, 40, 860, 480}, Lock::All);
//     bOK = Add<QPushButton>("bOK", {224, 260, 80, 20}, Lock::Right | Lock::Bottom, "Create");
//
// Then give its window its real bounds, and Open() the outermost holder.
class Holder : public QWidget, public Openable {
    Q_OBJECT

public:
    explicit Holder(QSize designSize, QWidget* parent = nullptr);

    // The arguments after the locks go to the widget's constructor. The order of adding is the tab order.
    template <typename Kind, typename... Args>
    Kind* Add(const QString& name, Frame frame, Locks locks, Args&&... args)
    {
        return AddIn<Kind>(nullptr, name, frame, locks, std::forward<Args>(args)...);
    }

    // The same, embedded in another control. The frame is still in the holder's coordinates.
    template <typename Kind, typename... Args>
    Kind* AddIn(QWidget* parent, const QString& name, Frame frame, Locks locks, Args&&... args)
    {
        auto* widget = new Kind(std::forward<Args>(args)...);
        Adopt(widget, parent, name, frame, locks);
        return widget;
    }

    // The same, into a holder that may have opened and grown since it was built. The frame is one of the
    // design size: the control takes the place that it would have had if it had been added at the start. Once
    // the controls that belong together are in, OpenLate() opens them.
    template <typename Kind, typename... Args>
    Kind* AddLate(const QString& name, Frame frame, Locks locks, Args&&... args)
    {
        auto* widget = new Kind(std::forward<Args>(args)...);
        Adopt(widget, nullptr, name, frame, locks);
        CatchUp(*m_controls.back());
        return widget;
    }

    // Opens what AddLate() has added, in its order, if the holder has opened; else Open() will.
    void OpenLate();

    // In the order of adding.
    QList<Control*> Controls() const;

    // Unlike size(), these are right also while the holder is hidden.
    int Width() const { return m_size.width(); }
    int Height() const { return m_size.height(); }

    // Moves and resizes the controls by their locks, at once.
    void SetSize(QSize size);

    // Controls side by side that must not lie over one another, such as buttons that follow a splitter and
    // others locked to the right edge. In the row's order, a control that would come too close to the one
    // before it moves along to the right, and one locked to both sides gives up its left part instead. Too
    // close is nearer than `spacing`, or than the two were in their first frames if that was less. Where the
    // row would then pass `rightMargin` pixels from the holder's right edge, its controls move back to the
    // left as far as needed, and one locked to both sides gives up its right part. Hidden controls take no
    // room. Only the widgets move: the frames stay where locks and splitters put them.
    void KeepInRow(const QList<QWidget*>& row, int spacing, int rightMargin);

    // Opens the controls in their order, holders within it too, and then raises Opened(). It runs once.
    void Open() override;
    bool IsOpen() const { return m_open; }

    QSize sizeHint() const override { return m_designSize; }

signals:
    void Opened();
    void Resized(); // never before Opened(), so no provisional size is seen

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Control;
    friend Control* ControlOf(const QWidget* widget);
    void Adopt(QWidget* widget, QWidget* parent, const QString& name, Frame frame, Locks locks);
    void CatchUp(Control& control);

    struct Row {
        QList<Control*> controls;
        QList<int> spacings; // before each control
        int rightMargin;
    };
    void ArrangeRowsOf(const Control& control);
    void Arrange(const Row& row);

    QSize m_designSize;
    QSize m_size;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<Row> m_rows;
    std::vector<Control*> m_unopened; // added late to an open holder
    bool m_open = false;
};

// The holder that a widget lies in, and its place there; null when it has none.
Holder* HolderOf(const QWidget* widget);
Control* ControlOf(const QWidget* widget);

// Whether the user can see a control: it is not hidden in its window, nor squeezed to nothing, as a list
// that one splitter has folded away and another one shows again at no height.
bool IsShown(const QWidget& control);

// Gives a control the keyboard unless the user cannot see it: what is typed there would change what is out of
// sight.
void FocusIfShown(QWidget& control);

// Shows one of several holders, which all have its size.
class PagePanel : public Holder {
    Q_OBJECT

public:
    using Holder::Holder;

    // Adds an empty page; the first one is shown.
    Holder* AddPage();
    Holder* Page(int index) const { return m_pages.value(index); }
    int PageCount() const { return static_cast<int>(m_pages.size()); }

    int Value() const { return m_value; }
    void SetValue(int index);

signals:
    void Change();

private:
    QList<Holder*> m_pages;
    int m_value = 0;
};

} // namespace quillory
