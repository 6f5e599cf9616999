// Menu commands, clicks, drags and keys, chosen by chance and given to whichever window a user could reach.
#pragma once

#include <QPointer>
#include <QQueue>
#include <QRandomGenerator>
#include <QWidget>

#include <functional>

namespace quillory {

template <typename List>
auto Pick(QRandomGenerator& random, const List& list)
{
    return *(std::begin(list) + random.bounded(static_cast<int>(std::size(list))));
}

// The events enter where the window system's do, so popups, modality and focus work as on a desktop.
class RandomInput : public QObject {
public:
    explicit RandomInput(quint32 seed) : m_random(seed) {}

    // Runs the event loop for that many steps, and then until what they have opened is dismissed. Each step
    // is logged in the category "quillory.steps".
    void Run(int steps);

    // Called before a step when no command is running.
    std::function<void()> WhenIdle = [] {};

private:
    void Schedule();
    void Tick();
    void Dismiss();
    QWidget* ReachableWindow();

    // Each queues the events of one step.
    void PlanStep(QWidget& window);
    void PlanCommand(QWidget& window);
    void PlanMouse(QWidget& window);
    void PlanKey(QWidget& window);
    void PlanText(QWidget& window);

    bool Chance(int percent) { return m_random.bounded(100) < percent; }
    QPoint PointIn(const QWidget& widget);
    void Queue(QWidget& window, std::function<void(QWindow*)> event);

    QRandomGenerator m_random;
    QQueue<std::function<void()>> m_events;
    int m_stepsLeft = 0;
    int m_busyLevel = 0;  // of the event loop whose event is still being handled
    int m_yieldLevel = 0; // of the event loop in which long work last yielded
};

} // namespace quillory
