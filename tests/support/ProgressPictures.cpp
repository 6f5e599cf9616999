#include "support/ProgressPictures.h"

#include "platform/Yield.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

namespace quillory {

ProgressPictures::ProgressPictures() : m_interval(SetYieldInterval(std::chrono::milliseconds(0)))
{
    qApp->installEventFilter(this);
}

ProgressPictures::~ProgressPictures()
{
    qApp->removeEventFilter(this);
    SetYieldInterval(m_interval);
}

QList<int> ProgressPictures::ValuesBetween(int low, int high) const
{
    QList<int> values;
    for (const Picture& picture : pictures) {
        if (picture.value > low && picture.value < high)
            values << picture.value;
    }
    return values;
}

// The bar and the caption can each be painted alone.
bool ProgressPictures::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Paint || !widget ||
        (widget->objectName() != "ProgressBar1" && widget->objectName() != "action"))
        return false;
    const auto* bar = widget->window()->findChild<QProgressBar*>("ProgressBar1");
    const auto* caption = widget->window()->findChild<QLabel*>("action");
    if (bar && caption) {
        pictures.append({caption->text(), bar->value(), bar->maximum(),
                         bar->window()->windowModality() == Qt::ApplicationModal});
    }
    return false;
}

} // namespace quillory
