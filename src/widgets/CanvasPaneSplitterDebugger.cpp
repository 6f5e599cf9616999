#include "widgets/CanvasPaneSplitterDebugger.h"

#include "platform/UserInterface.h"
#include "toolkit/Look.h"

#include <QPainter>

namespace quillory {
namespace {

constexpr int kBoxHeight = 11;
constexpr int kLineOpacity = 187;
constexpr int kLabelOpacity = 221;

// Draws marks in one colour.
class Marker {
public:
    Marker(QPainter& painter, QRgb color) : m_painter(painter), m_color(color) {}

    void Line(QPoint from, QPoint to) const
    {
        m_painter.setPen(QPen(Tinted(kLineOpacity), 2));
        m_painter.drawLine(from + QPoint(1, 1), to + QPoint(1, 1));
    }

    void Rect(QRect rect) const
    {
        m_painter.setPen(QPen(Tinted(kLineOpacity), 2));
        m_painter.drawRect(rect.adjusted(1, 1, -1, -1));
    }

    // A hidden control is crossed out.
    void Box(const Control& control) const
    {
        const QRect frame(control.Left(), control.Top(), control.Width(), control.Height());
        Rect(frame);
        if (!control.Visible()) {
            const QRect cross = frame.adjusted(0, 0, -1, -1);
            Line(cross.topLeft(), cross.bottomRight());
            Line(cross.bottomLeft(), cross.topRight());
        }
    }

    void Label(const QString& name, int value, QPoint at, Qt::AlignmentFlag anchor) const
    {
        const QString text = name + u'=' + QString::number(value);
        const int width = m_painter.fontMetrics().horizontalAdvance(text) + 2;
        at.rx() -= anchor == Qt::AlignLeft ? 0 : anchor == Qt::AlignRight ? width : width / 2;
        m_painter.fillRect(QRect(at, QSize(width, kBoxHeight)), Tinted(kLabelOpacity));
        m_painter.setPen(QColor(240, 240, 240));
        m_painter.drawText(at + QPoint(1, 9), text);
    }

private:
    QColor Tinted(int opacity) const { return {qRed(m_color), qGreen(m_color), qBlue(m_color), opacity}; }

    QPainter& m_painter;
    QRgb m_color;
};

} // namespace

void CanvasPaneSplitterDebugger::Open()
{
    Control* self = ControlOf(this);
    self->SetLockedEdges(Lock::All);
    self->SetFrame({0, 0, HolderOf(this)->Width(), HolderOf(this)->Height()});
    setAttribute(Qt::WA_TransparentForMouseEvents);
    raise();
}

void CanvasPaneSplitterDebugger::SetDebug(bool on)
{
    m_debug = on;
    update();
}

void CanvasPaneSplitterDebugger::clearP()
{
    if (!m_debug)
        return;
    if (m_marks.size() != size())
        m_marks = QImage(size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    if (m_marks.isNull() && !std::exchange(m_alreadyWarned, true))
        MsgBox("CanvasPaneSplitterDebugger can not be initialized.   Not enough available memory.");
    m_marks.fill(Qt::transparent);
    update();
}

void CanvasPaneSplitterDebugger::markControl(const Control& control)
{
    if (m_marks.isNull())
        return;
    QPainter painter(&m_marks);
    Marker(painter, qRgb(200, 0, 0)).Box(control);
    update();
}

void CanvasPaneSplitterDebugger::markSplitter(const Control& splitter, const SplitterTravel& travel,
                                              bool isVertical)
{
    if (m_marks.isNull())
        return;
    QPainter painter(&m_marks);
    QFont font = SystemFont(9);
    font.setBold(true);
    painter.setFont(font);
    const Marker green(painter, qRgb(0, 150, 0));
    const Marker blue(painter, qRgb(0, 0, 150));

    const auto [left, top, width, height] = splitter.GetFrame();
    const int first = travel.MinLimit + travel.MinLimitOffset;
    const int last = travel.MaxLimit - travel.MaxLimitOffset;
    const int range = travel.MaxLimit - travel.MinLimit;
    const QRect band =
        isVertical ? QRect(travel.MinLimit, top, range, height) : QRect(left, travel.MinLimit, width, range);

    green.Box(splitter);
    if (isVertical) {
        blue.Line({first, top}, {first, top + height - 2});
        blue.Label("minLOffset", travel.MinLimitOffset, {first, top + height / 2 - kBoxHeight},
                   Qt::AlignLeft);
        blue.Line({last, top}, {last, top + height - 2});
        blue.Label("maxLOffset", travel.MaxLimitOffset, {last, top + height / 2}, Qt::AlignRight);
    } else {
        blue.Line({left, first}, {left + width - 2, first});
        blue.Label("minLOffset", travel.MinLimitOffset, {left + width / 2, first}, Qt::AlignHCenter);
        blue.Line({left, last}, {left + width - 2, last});
        blue.Label("maxLOffset", travel.MaxLimitOffset, {left + width / 2, last - kBoxHeight + 2},
                   Qt::AlignHCenter);
    }
    green.Rect(band);
    green.Line(band.topLeft() + QPoint(20, 0), band.bottomRight() - QPoint(21, 1));
    green.Label("minLimit", travel.MinLimit, band.topLeft(), Qt::AlignLeft);
    green.Label("maxLimit", travel.MaxLimit, band.bottomRight() + QPoint(1, 1 - kBoxHeight), Qt::AlignRight);
    update();
}

void CanvasPaneSplitterDebugger::paintEvent(QPaintEvent*)
{
    if (!m_debug)
        return;
    QPainter(this).drawImage(0, 0, m_marks);
    if (m_marks.size() != size())
        clearP();
}

} // namespace quillory
