#include "platform/Yield.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

namespace quillory {
namespace {

std::vector<const std::function<void()>*>& Shown()
{
    static std::vector<const std::function<void()>*> shown;
    return shown;
}

} // namespace

void Yield()
{
    constexpr qint64 kIntervalMs = 50;
    static QElapsedTimer sinceLast;
    static bool yielding = false;

    if (yielding || (sinceLast.isValid() && sinceLast.elapsed() < kIntervalMs))
        return;

    const QScopedValueRollback guard(yielding, true);
    for (const std::function<void()>* show : Shown())
        (*show)();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    sinceLast.start();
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
