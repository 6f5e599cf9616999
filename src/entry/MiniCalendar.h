// A small month calendar. The month that it shows is that of the selected date.
#pragma once

#include <QDate>
#include <QPixmap>
#include <QWidget>

namespace quillory {

class MiniCalendar : public QWidget {
    Q_OBJECT

public:
    explicit MiniCalendar(QWidget* parent = nullptr);

    QDate CurrentDate() const { return m_date; }
    void SetCurrentDate(QDate date);
    QDate FirstOfMonth() const;
    QString MonthStr() const; // in English

    // A day that the new month lacks runs on into the month after: 31 January and a month make 3 March.
    void DayIncrease() { Step(0, 0, 1); }
    void DayDecrease() { Step(0, 0, -1); }
    void MonthIncrease() { Step(0, 1, 0); }
    void MonthDecrease() { Step(0, -1, 0); }
    void YearIncrease() { Step(1, 0, 0); }
    void YearDecrease() { Step(-1, 0, 0); }
    void SetTheYear(int year) { Step(year - m_date.year(), 0, 0); }
    void SetTotalSeconds(double seconds);

signals:
    void DateChanged(); // also when the date was selected already
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Step(int years, int months, int days);
    bool PickDay(QPoint point);
    QRect CellOf(int day) const;
    void DrawHeader(QPainter& painter) const;
    void DrawHighlight(QPainter& painter) const;
    void DrawArray(QPainter& painter) const;

    QPixmap m_background;
    QDate m_date = QDate::currentDate();
    bool m_tracking = false; // the button went down inside the mouse area
};

} // namespace quillory
