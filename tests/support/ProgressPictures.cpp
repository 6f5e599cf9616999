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

bool ProgressPictures::eventFilter(QObject* watched, QEvent* event)
{
    auto* bar = qobject_cast<QProgressBar*>(watched);
    if (event->type() == QEvent::Paint && bar && bar->objectName() == "ProgressBar1") {
        const auto* caption = bar->window()->findChild<QLabel*>("action");
        pictures.append({caption ? caption->text() : QString(), bar->value(), bar->maximum(),
                         bar->window()->windowModality() == Qt::ApplicationModal});
    }
    return false;
}

} // namespace quillory
