#include "stress/RandomInput.h"

#include "platform/Yield.h"
#include "support/Test.h"

#include <QThread>
#include <QTimer>

namespace quillory {
namespace {

// Long work that a timer began, as a quit's saves are, holds its document in the middle of a change: the
// driver must neither look at it nor act on it until the work is over.
TEST(RandomInput, WaitsForLongWorkThatNoStepBegan)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    const auto interval = SetYieldInterval(std::chrono::milliseconds(0));

    RandomInput input(1);
    bool working = false;
    int idleDuringWork = 0;
    int idleAfter = 0;
    input.WhenIdle = [&] { ++(working ? idleDuringWork : idleAfter); };
    QTimer::singleShot(0, &window, [&] {
        working = true;
        for (int pass = 0; pass < 40; ++pass) {
            QThread::msleep(2); // so that the driver's next step is due
            Yield();
        }
        working = false;
    });
    input.Run(3);
    SetYieldInterval(interval);

    EXPECT_EQ(idleDuringWork, 0);
    EXPECT_GT(idleAfter, 0);
}

} // namespace
} // namespace quillory
