#include "platform/Yield.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopedValueRollback>

namespace quillory {
namespace {

bool yielding = false;

} // namespace

void Yield()
{
    constexpr qint64 kIntervalMs = 50;
    static QElapsedTimer sinceLast;

    if (yielding || (sinceLast.isValid() && sinceLast.elapsed() < kIntervalMs))
        return;

    const QScopedValueRollback guard(yielding, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    sinceLast.start();
}

bool IsYielding()
{
    return yielding;
}

} // namespace quillory
