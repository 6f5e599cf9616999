#include "widgets/stStaticURL.h"

#include "platform/UserInterface.h"

#include <QMouseEvent>

namespace quillory {

stStaticURL::stStaticURL(const QString& text, QString url, Qt::Alignment horizontal)
    : Label(text, horizontal), URL(std::move(url))
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    SetActive(false);
}

void stStaticURL::SetActive(bool active)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, active ? Qt::red : Qt::blue);
    setPalette(colors);
}

void stStaticURL::enterEvent(QEnterEvent*)
{
    SetActive(true);
}

void stStaticURL::leaveEvent(QEvent*)
{
    SetActive(false);
}

void stStaticURL::mousePressEvent(QMouseEvent*)
{
    SetActive(true);
}

void stStaticURL::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().adjusted(1, 1, 0, 0).contains(event->pos()))
        OpenOnDesktop(QUrl::fromUserInput(URL.isEmpty() ? text() : URL), this);
    SetActive(false);
}

} // namespace quillory
