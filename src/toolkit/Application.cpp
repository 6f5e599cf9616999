#include "toolkit/Application.h"

#include "platform/Yield.h"

namespace quillory {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const EventHandling handling;
    if (handling.ThrowsAway(*event))
        return true;
    return QApplication::notify(receiver, event);
}

} // namespace quillory
