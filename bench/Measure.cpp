#include "bench/Measure.h"

#include "platform/Error.h"

#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>

namespace quillory::bench {

double Milliseconds(const Work& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

Figures Race(int rounds, const Work& ours, const Work& floor)
{
    Figures best{Milliseconds(ours), Milliseconds(floor)};
    for (int round = 1; round < rounds; ++round)
        best = {std::min(best.ours, Milliseconds(ours)), std::min(best.floor, Milliseconds(floor))};
    return best;
}

void PrintHeading()
{
    std::printf("%-28s %-8s %12s %12s %7s\n", "work", "size", "ours", "floor", "ratio");
}

void Print(const QString& work, const QString& size, Figures figures, Target target, const char* unit)
{
    const bool ok = figures.ours <= figures.floor * target.ratio + target.allowance;
    std::printf("%-28s %-8s %9.1f %s %9.1f %s %7.2f  %s\n", qPrintable(work), qPrintable(size), figures.ours,
                unit, figures.floor, unit, figures.ours / figures.floor, ok ? "ok" : "MISS");
    std::fflush(stdout);
}

QByteArray Run(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw Error(program + " failed: " + QString::fromLocal8Bit(process.readAllStandardError()));
    return process.readAllStandardOutput();
}

} // namespace quillory::bench
