#include "entry/MiniCalendar.h"

#include "platform/Dates.h"
#include "toolkit/Look.h"
#include "toolkit/Pictures.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace quillory {
namespace {

constexpr int kWeekdays = 7;
constexpr QRect kFirstCell(5, 20, 17, 14);
constexpr QRect kMouseArea(QPoint(5, 17), QPoint(139, 101));
constexpr QColor kHighlight(196, 224, 251);
constexpr int kLastYear = 9999; // a stored date has four digits for it

// Weeks begin on Sunday.
int ColumnOf(QDate date)
{
    return date.dayOfWeek() % kWeekdays;
}

void DrawCentered(QPainter& painter, const QString& text, int x, int baseline)
{
    painter.drawText(static_cast<int>(x - painter.fontMetrics().horizontalAdvance(text) / 2.0), baseline,
                     text);
}

} // namespace

MiniCalendar::MiniCalendar(QWidget* parent)
    : QWidget(parent), m_background(Pictures::Masked(Pictures::CalendarBack(), Pictures::CalendarBackMask()))
{
    setFixedSize(130, 113);
}

void MiniCalendar::SetCurrentDate(QDate date)
{
    if (date.isValid() && date.year() >= 1 && date.year() <= kLastYear)
        m_date = date;
    update();
    emit DateChanged();
}

QDate MiniCalendar::FirstOfMonth() const
{
    return {m_date.year(), m_date.month(), 1};
}

QString MiniCalendar::MonthStr() const
{
    return QLocale::c().monthName(m_date.month());
}

void MiniCalendar::SetTotalSeconds(double seconds)
{
    SetCurrentDate(FromTotalSeconds(seconds).date());
}

void MiniCalendar::Step(int years, int months, int days)
{
    SetCurrentDate(CarriedDate(m_date.year() + years, m_date.month() + months, m_date.day() + days));
}

void MiniCalendar::mousePressEvent(QMouseEvent* event)
{
    m_tracking = event->button() == Qt::LeftButton && PickDay(event->pos());
    event->setAccepted(m_tracking);
    if (m_tracking)
        emit MouseDown(event->pos().x(), event->pos().y());
}

void MiniCalendar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_tracking && PickDay(event->pos()))
        emit MouseDrag(event->pos().x(), event->pos().y());
}

// Returns whether the point lies in the mouse area, on a day or not.
bool MiniCalendar::PickDay(QPoint point)
{
    if (!kMouseArea.contains(point))
        return false;
    const int column = (point.x() - kFirstCell.x()) / kFirstCell.width();
    const int row = (point.y() - kFirstCell.y()) / kFirstCell.height();
    const QDate picked(m_date.year(), m_date.month(),
                       row * kWeekdays + column - ColumnOf(FirstOfMonth()) + 1);
    if (column < kWeekdays && picked.isValid())
        SetCurrentDate(picked);
    return true;
}

QRect MiniCalendar::CellOf(int day) const
{
    const int place = ColumnOf(FirstOfMonth()) + day - 1;
    return kFirstCell.translated(place % kWeekdays * kFirstCell.width(),
                                 place / kWeekdays * kFirstCell.height());
}

void MiniCalendar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    painter.setPen(Qt::black);
    DrawHeader(painter);
    DrawHighlight(painter);
    DrawArray(painter);
}

void MiniCalendar::DrawHeader(QPainter& painter) const
{
    painter.setFont(SmallFont());
    int x = 14;
    for (const QChar initial : QStringView(u"SMTWTFS")) {
        DrawCentered(painter, initial, x, 16);
        x += kFirstCell.width();
    }
}

void MiniCalendar::DrawHighlight(QPainter& painter) const
{
    painter.fillRect(CellOf(m_date.day()), kHighlight);
}

void MiniCalendar::DrawArray(QPainter& painter) const
{
    painter.setFont(SystemFont(10));
    for (int day = 1; day <= m_date.daysInMonth(); ++day) {
        const QRect cell = CellOf(day);
        DrawCentered(painter, QString::number(day), cell.x() + 8, cell.y() + 11);
    }
}

} // namespace quillory
