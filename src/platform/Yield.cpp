#include "platform/Yield.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace quillory {
namespace {

constexpr QEventLoop::ProcessEventsFlags kDelivered =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;

std::chrono::milliseconds interval{50};
QElapsedTimer sinceLast;
bool yielding = false;

std::vector<const std::function<void()>*>& Shown()
{
    static std::vector<const std::function<void()>*> shown;
    return shown;
}

void ShowFigures()
{
    for (const std::function<void()>* show : Shown())
        (*show)();
}

} // namespace

void Yield()
{
    if (yielding || (sinceLast.isValid() && sinceLast.elapsed() < interval.count()))
        return;

    const QScopedValueRollback guard(yielding, true);
    ShowFigures();
    QCoreApplication::processEvents(kDelivered);
    sinceLast.start();
}

void YieldUntil(const std::function<bool()>& ready, std::chrono::milliseconds longest)
{
    if (yielding)
        return;

    const QScopedValueRollback guard(yielding, true);
    const QDeadlineTimer deadline(longest);
    QTimer wake; // so that the wait for events ends in time
    wake.start(longest);
    ShowFigures();
    QCoreApplication::processEvents(kDelivered);
    while (!ready() && !deadline.hasExpired())
        QCoreApplication::processEvents(kDelivered | QEventLoop::WaitForMoreEvents);
    sinceLast.start();
}

bool IsYielding()
{
    return yielding;
}

std::chrono::milliseconds SetYieldInterval(std::chrono::milliseconds newInterval)
{
    return std::exchange(interval, newInterval);
}

WhenYielding::WhenYielding(std::function<void()> show) : m_show(std::move(show))
{
    Shown().push_back(&m_show);
}

WhenYielding::~WhenYielding()
{
    std::erase(Shown(), &m_show);
}

} // namespace quillory
