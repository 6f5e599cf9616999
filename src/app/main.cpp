#include "app/App.h"
#include "platform/Command.h"
#include "shell/DialogUser.h"
#include "toolkit/Look.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    using namespace quillory;

    // No OpenGL context is shared or made: the web preview draws without one, and a shared context would load
    // the system's GL driver into every run, with its allocations, for nothing.
    const QApplication application(argc, argv);
    ApplyLook();

    App app;
    const DialogUser user([&] { app.RequestQuit(); });
    QObject::connect(&app, &App::Finished, &application, [] { QApplication::exit(); });
    QTimer::singleShot(0, &app, [&] { Guarded([&] { app.Launch(QApplication::arguments().mid(1)); }); });
    return QApplication::exec();
}
