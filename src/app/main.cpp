#include "app/App.h"
#include "platform/Command.h"
#include "platform/Files.h"
#include "platform/HandOver.h"
#include "shell/DialogUser.h"
#include "toolkit/Application.h"
#include "toolkit/Look.h"

#include <QTimer>

int main(int argc, char** argv)
{
    using namespace quillory;

    // No OpenGL context is shared or made: the web preview draws without one, and a shared context would load
    // the system's GL driver into every run, with its allocations, for nothing.
    Application application(argc, argv);
    const QStringList documents = QApplication::arguments().mid(1);

    // One program holds every window of the user, so that it alone writes the recent items.
    HandOverServer handOver;
    if (HandOverOrListen(handOver, HandOverName(PreferencesFolder()), documents))
        return 0;
    ApplyLook();

    App app;
    const DialogUser user([&] { app.RequestQuit(); });
    // From here on a later start that was not answered opens its files itself and listens in its place.
    QObject::connect(&app, &App::Finished, &application, [&] {
        handOver.Close();
        QApplication::exit();
    });
    QObject::connect(&handOver, &HandOverServer::Received, &app, &App::HandedOver);
    QTimer::singleShot(0, &app, [&] { Guarded([&] { app.Launch(documents); }); });
    return QApplication::exec();
}
