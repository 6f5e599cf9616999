#include "stress/RandomInput.h"

#include "platform/Yield.h"
#include "toolkit/MenuBar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace quillory {
namespace {

Q_LOGGING_CATEGORY(stepLog, "quillory.steps", QtWarningMsg)

// clang-format off
constexpr Qt::Key kKeys[] = {
    Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
    Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left,
    Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F2};

constexpr const char* kTexts[] = {
    "0", "1", "3", "12", "-4", "2.1", ".5", "99999999999999999999", "1e999", "Ann", "O'Neil", "Zoë 🥎", "\"", "`", ";",
    ",", "%1", "*", "<b>&", "../x", "ID", "select", "3/4/2024", "2024-02-30", "sum(s.ID)", "p.Last", "1/0", "(", "#idx#",
    "#link#", "#0.00", "#ff0000", " ", "1\t2\n3\t4"};
// clang-format on

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

QWidgetList ShownWindows()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf(
        [](const QWidget* window) { return !window->isVisible() || window->windowType() == Qt::ToolTip; });
    std::ranges::sort(windows, {}, &QWidget::internalWinId); // Qt's order differs from run to run
    return windows;
}

QString Describe(const QWidget& widget)
{
    const QWidget* named = &widget;
    while (named->parentWidget() && (named->objectName().isEmpty() || named->objectName().startsWith(u"qt_")))
        named = named->parentWidget();
    return u"%1 in '%2' of %3"_qs.arg(widget.metaObject()->className(), named->objectName(),
                                      widget.window()->metaObject()->className());
}

// Lists and buttons are where the work is done, and a dialog's buttons are the way out of it.
int Attraction(const QWidget& widget)
{
    if (!widget.isVisible() || !widget.isEnabled() || widget.size().isEmpty())
        return 0;
    if (const auto* list = qobject_cast<const QAbstractItemView*>(widget.parentWidget()))
        return &widget == list->viewport() ? 20 : 1;
    if (qobject_cast<const QPushButton*>(&widget))
        return 8;
    return qobject_cast<const QAbstractButton*>(&widget) || widget.focusPolicy() != Qt::NoFocus ? 4 : 1;
}

} // namespace

void RandomInput::Run(int steps)
{
    m_stepsLeft = steps;
    const WhenYielding noteLevel([this] { m_yieldLevel = LoopLevel(); });
    Schedule();
    QApplication::exec();
}

// A new timer each time, since one does not fire again while its handler waits in a dialog.
void RandomInput::Schedule()
{
    QTimer::singleShot(1, this, &RandomInput::Tick);
}

void RandomInput::Tick()
{
    Schedule();
    // A long loop is repainting, and takes no input. It may have begun in a step, or in a timer of the
    // program's, such as the one that quits once the command that asked for it is over.
    if (LoopLevel() == m_busyLevel || (IsYielding() && LoopLevel() == m_yieldLevel))
        return;
    const QScopedValueRollback busy(m_busyLevel, LoopLevel());

    if (!m_events.isEmpty())
        return m_events.dequeue()();
    if (m_stepsLeft == 0)
        return Dismiss();
    if (LoopLevel() == 1)
        WhenIdle();

    QWidget* window = ReachableWindow();
    if (!window)
        return;
    if (window->windowType() != Qt::Popup && QApplication::activeWindow() != window)
        window->activateWindow();
    --m_stepsLeft;
    PlanStep(*window);
}

void RandomInput::Dismiss()
{
    QWidget* window = ReachableWindow();
    if (LoopLevel() == 1 && !QApplication::activePopupWidget() && !QApplication::activeModalWidget())
        QApplication::exit();
    else if (window)
        window->hide(); // closing it might only ask another question
}

QWidget* RandomInput::ReachableWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const QWidgetList windows = ShownWindows();
    if (windows.contains(QApplication::activeWindow()) && Chance(95))
        return QApplication::activeWindow();
    return windows.isEmpty() ? nullptr : Pick(m_random, windows);
}

void RandomInput::PlanStep(QWidget& window)
{
    const int roll = m_random.bounded(100);
    if (roll < 20 && window.findChild<MenuBar*>({}, Qt::FindDirectChildrenOnly)) {
        PlanCommand(window);
    } else if (roll < 65) {
        PlanMouse(window);
    } else if (roll < 85) {
        PlanKey(window);
    } else if (roll < 98 || window.windowType() == Qt::Popup) {
        PlanText(window);
    } else if (roll == 98 || window.inherits("quillory::wMainWin")) {
        const QSize size(m_random.bounded(300, 1200), m_random.bounded(200, 800));
        qCDebug(stepLog) << "resize" << Describe(window) << size;
        window.resize(size);
    } else {
        qCDebug(stepLog) << "close" << Describe(window);
        Queue(window, [](QWindow* target) { target->close(); });
    }
}

void RandomInput::PlanCommand(QWidget& window)
{
    auto* bar = window.findChild<MenuBar*>({}, Qt::FindDirectChildrenOnly);
    QList<QAction*> items = bar->findChildren<QAction*>();
    items.removeIf([](const QAction* item) { return item->objectName().isEmpty() || item->menu(); });
    const QAction* item = Pick(m_random, items);
    qCDebug(stepLog) << "command" << item->objectName();

    if (const QKeySequence keys = item->shortcut(); !keys.isEmpty() && Chance(50))
        Queue(window,
              [=](QWindow* target) { QTest::keyPress(target, keys[0].key(), keys[0].keyboardModifiers()); });
    else
        Queue(window, [bar, name = item->objectName()](QWindow*) { bar->Choose(name); });
}

void RandomInput::PlanMouse(QWidget& window)
{
    QWidgetList lots = {&window};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() == &window)
            lots.insert(lots.size(), Attraction(*widget), widget);
    }
    const QWidget& widget = *Pick(m_random, lots);
    const auto pointInWindow = [&] { return widget.mapTo(&window, PointIn(widget)); };
    const QPoint from = pointInWindow();
    const QPoint to = Chance(85) ? from : Chance(70) ? pointInWindow() : PointIn(window);
    const Qt::MouseButton button = Chance(93) ? Qt::LeftButton : Qt::RightButton;
    const Qt::KeyboardModifier held = Chance(85)   ? Qt::NoModifier
                                      : Chance(50) ? Qt::ShiftModifier
                                                   : Qt::ControlModifier;
    const bool twice = from == to && Chance(20);
    qCDebug(stepLog) << (twice ? "double-click" : "click") << Describe(widget) << button << held << from
                     << to;

    const auto queue = [&](QTest::MouseAction action, QPoint point) {
        Queue(window, [=](QWindow* target) {
            QTest::mouseEvent(action, target, action == QTest::MouseMove ? Qt::NoButton : button, held,
                              point);
        });
    };
    queue(QTest::MouseMove, from);
    if (twice)
        return queue(QTest::MouseDClick, from);
    queue(QTest::MousePress, from);
    if (from != to) {
        queue(QTest::MouseMove, (from + to) / 2);
        queue(QTest::MouseMove, to);
    }
    queue(QTest::MouseRelease, to);
}

void RandomInput::PlanKey(QWidget& window)
{
    const Qt::Key key = Pick(m_random, kKeys);
    const Qt::KeyboardModifier held = Chance(85)   ? Qt::NoModifier
                                      : Chance(50) ? Qt::ShiftModifier
                                                   : Qt::ControlModifier;
    qCDebug(stepLog) << "key" << key << held
                     << Describe(window.focusWidget() ? *window.focusWidget() : window);
    Queue(window, [=](QWindow* target) { QTest::keyPress(target, key, held); });
    Queue(window, [=](QWindow* target) { QTest::keyRelease(target, key, held); });
}

void RandomInput::PlanText(QWidget& window)
{
    const QString text = Pick(m_random, kTexts);
    qCDebug(stepLog) << "type" << text << Describe(window.focusWidget() ? *window.focusWidget() : window);
    QApplication::clipboard()->setText(text);
    for (const char32_t c : text.toUcs4()) {
        Queue(window, [c](QWindow* target) {
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key(QChar::toUpper(c)), QString::fromUcs4(&c, 1),
                                {});
        });
    }
}

// More often than not near the top, where the rows of a short list are.
QPoint RandomInput::PointIn(const QWidget& widget)
{
    const int height = Chance(60) ? std::min(widget.height(), 100) : widget.height();
    return {m_random.bounded(std::max(widget.width(), 1)), m_random.bounded(std::max(height, 1))};
}

// One event a tick, so that those which follow a press reach the dialog or menu that it has opened.
void RandomInput::Queue(QWidget& window, std::function<void(QWindow*)> event)
{
    m_events.enqueue([window = QPointer(&window), event = std::move(event)] {
        if (window && window->isVisible())
            event(window->windowHandle());
    });
}

} // namespace quillory
