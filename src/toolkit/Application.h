// The application object, through which every event that reaches a window or timer is delivered.
#pragma once

#include <QApplication>

namespace quillory {

class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // Delivers the event as an EventHandling: input that long work made wait does not act once it ends.
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace quillory
