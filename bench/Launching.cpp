// Launch time and memory, each in a process of its own. Both roles are this program, so they load the same
// libraries.
#include "app/App.h"
#include "bench/BareEngine.h"
#include "bench/Measure.h"
#include "mainwindow/wMainWin.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "shell/DialogUser.h"

#include <QApplication>
#include <QWindow>

#include <cstdio>

namespace quillory::bench {
namespace {

constexpr double kKilo = 1024;

[[noreturn]] void ReportWhenPainted(QWidget& window)
{
    while (!window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();

    const QString status = QString::fromLatin1(ReadFile("/proc/self/status"));
    std::printf("%f\n", LeadingNumber(status.section("VmHWM:", 1)) / kKilo);
    std::fflush(stdout);
    std::_Exit(0); // quitting is not what is measured
}

// Returns the process's peak memory in megabytes.
double Launch(const QString& role, const QString& file)
{
    return Run(QApplication::applicationFilePath(), {role, file}).toDouble();
}

} // namespace

int LaunchAndReport(const QString& role, const QString& file)
{
    if (role == u"program") {
        App app;
        const DialogUser user([] {});
        app.Launch({file});
        ReportWhenPainted(*app.Windows().first());
    }

    std::optional<BareEngine> engine;
    if (!file.isEmpty())
        engine.emplace(file);
    QMainWindow window;
    window.resize(900, 650);
    window.show();
    ReportWhenPainted(window);
}

void MeasureLaunch(const Book& book)
{
    const Figures times = Race(
        book.rounds, [&] { Launch("program", book.file); }, [&] { Launch("empty", book.file); });
    Print("Launch", book.name, times, {book.launchRatio});
}

void MeasureMemory(const Book& book)
{
    const double fileSize = static_cast<double>(QFileInfo(book.file).size()) / kKilo / kKilo;
    Print("Peak memory", book.name, {Launch("program", book.file), Launch("empty", {}) + 3 * fileSize}, {1},
          "MB");
}

} // namespace quillory::bench
