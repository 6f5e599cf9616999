#include "shell/DesktopOpener.h"

#include "platform/Yield.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

namespace quillory {
namespace {

// An opener that finds no program ends at once with an error; one that found a program either hands it over
// and ends as quickly, or runs it until it is closed.
constexpr int kLongestAnswerMs = 2000;
constexpr int kPassMs = 50;

} // namespace

bool OpenWithDesktop(const QUrl& url)
{
    // Qt starts the desktop's opener and does not wait for its answer, so it would report success even when
    // the opener then finds no program.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);

    // An opener that runs the program it found outlives this call, and must not keep that program's output in
    // a pipe that nobody reads. Should it still run when the application ends, it is stopped then: the
    // program that it started goes on.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(opener, {QString::fromUtf8(url.toEncoded())});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }

    QElapsedTimer waited;
    waited.start();
    while (!process->waitForFinished(kPassMs)) {
        if (waited.hasExpired(kLongestAnswerMs))
            return true; // busy with the program that it found
        Yield();
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}

} // namespace quillory
