#include "model/Document.h"
#include "platform/Command.h"
#include "platform/Yield.h"
#include "shell/DialogUser.h"
#include "support/Gui.h"
#include "support/ProgressPictures.h"
#include "support/Test.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <thread>

namespace quillory {
namespace {

using testing::Each;
using testing::Field;
using testing::Not;

TEST(SaveProgress, TheWindowIsPaintedBeforeTheCopyAndItsBarMovesWhileTheRowsGo)
{
    const DialogUser user{[] {}};
    const auto document = Document::Create(Sport::baseball);
    document->quilloryDB().Execute(
        "INSERT INTO Stats (PlayerID, GameID) WITH RECURSIVE n(i) AS (SELECT 1 "
        "UNION ALL SELECT i + 1 FROM n WHERE i < 5000) SELECT i % 20, i / 20 FROM n");
    const QTemporaryDir folder;

    const ProgressPictures seen;
    document->Save(folder.filePath("Team.qlx"));

    ASSERT_THAT(seen.pictures, Not(IsEmpty()));
    EXPECT_EQ(seen.pictures.front().caption, "Saving File: Team.qlx");
    EXPECT_EQ(seen.pictures.front().value, 0); // before the file was even made
    EXPECT_THAT(seen.pictures, Each(Field(&ProgressPictures::Picture::blocksTheApplication, true)));

    // The rows take most of the time, so they take most of the bar: it never leaps far, nor stands still
    // before the end while they go.
    const int maximum = seen.pictures.front().maximum;
    QList<int> values;
    for (const ProgressPictures::Picture& picture : seen.pictures)
        values << picture.value;
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_EQ(values.back(), maximum);
    int longestLeap = 0;
    for (qsizetype picture = 1; picture < values.size(); ++picture)
        longestLeap = std::max(longestLeap, values[picture] - values[picture - 1]);
    EXPECT_LE(longestLeap, maximum / 10) << testing::PrintToString(values);
    const QList<int> whileRowsGo = seen.ValuesBetween(maximum / 10, maximum * 8 / 10);
    EXPECT_GE(QSet(whileRowsGo.begin(), whileRowsGo.end()).size(), 10);
}

// The work that follows a new caption may not let the window repaint for a long while.
TEST(Progress, ANewCaptionIsOnTheScreenBeforeTheWorkGoesOn)
{
    const DialogUser user{[] {}};
    const auto progress = User().ShowProgress("Creating Reports: ", 2, nullptr);
    const ProgressPictures seen;
    progress->Advance();
    progress->SetCaption("Creating Reports: Log");
    ASSERT_THAT(seen.pictures, Not(IsEmpty()));
    EXPECT_EQ(seen.pictures.last().caption, "Creating Reports: Log");
}

// A click on the window in front must not hide the progress of work that has no window of its own, such as
// a save: the window manager keeps the progress window over the window that it belongs to.
TEST(SaveProgress, TheWindowStaysOverTheWindowInFront)
{
    const DialogUser user{[] {}};
    QWidget front;
    QWidget owner;
    ShowActive(front);
    const std::pair<QObject*, QWidget*> cases[] = {{nullptr, &front}, {&owner, &owner}};
    owner.show();
    for (const auto& [parent, over] : cases) {
        const auto progress = User().ShowProgress("Saving File: Team.qlx", 5, parent);
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), over->windowHandle());
    }
}

// The window never takes the keyboard, and once the work is over the keys go on where they went before.
TEST(SaveProgress, TheKeyboardIsWhereItWasOnceTheWorkIsOver)
{
    const DialogUser user{[] {}};
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* field = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(field);
    ShowActive(window);
    field->setFocus();
    for (int time = 0; time < 2; ++time) {
        User().ShowProgress("Saving File: Team.qlx", 5, nullptr).reset();
        EXPECT_EQ(QApplication::activeWindow(), &window);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
}

// A window with a field, a button and a shortcut, and what reached them.
struct Desk {
    Desk()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(button);
        save->setShortcut(QKeySequence::Save);
        window.addAction(save);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(save, &QAction::triggered, [this] { ++saves; });
        ShowActive(window);
        field->setFocus();
    }

    // As the user does it: typing, a click, the shortcut, and the window manager's close box.
    void Use()
    {
        QTest::keyClicks(field, "typed");
        QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, {}, "q"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QCoreApplication::sendEvent(window.windowHandle(), &close);
    }

    // The same, as the window system queues it while work keeps the event loop away.
    void Queue()
    {
        for (const char letter : QByteArray("typed")) {
            const auto key = static_cast<Qt::Key>(Qt::Key_A + letter - 'a');
            QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, key, {}, QString(letter)));
        }
        const QPointF centre = QRectF(button->rect()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(button, new QMouseEvent(type, centre, button->mapToGlobal(centre),
                                                                Qt::LeftButton, Qt::LeftButton, {}));
        }
        QTimer::singleShot(0, [this] {
            QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            QCoreApplication::sendEvent(window.windowHandle(), &close);
        });
    }

    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QPushButton* button = new QPushButton("Games", &window);
    QAction* save = new QAction(&window);
    int clicks = 0;
    int saves = 0;
};

// For as long as it lives, work throws input away from its start, or never.
class TypeAheadTime {
    Q_DISABLE_COPY_MOVE(TypeAheadTime)

public:
    explicit TypeAheadTime(std::chrono::milliseconds time) : m_before(SetTypeAheadTime(time)) {}
    ~TypeAheadTime() { SetTypeAheadTime(m_before); }

private:
    std::chrono::milliseconds m_before;
};

// Long work of ten passes, under the progress window or without one, with `meanwhile` at the fifth.
void LongWork(bool underProgressWindow, const std::function<void()>& meanwhile)
{
    const auto interval = SetYieldInterval(std::chrono::milliseconds(0));
    const auto progress = underProgressWindow ? User().ShowProgress("Saving File: Team.qlx", 10, nullptr)
                                              : std::unique_ptr<Progress>();
    for (int pass = 0; pass < 10; ++pass) {
        if (pass == 5 && meanwhile)
            meanwhile();
        if (progress)
            progress->Advance();
        else
            Yield();
    }
    SetYieldInterval(interval);
}

// Runs `work` as the event loop runs the handling of an event, and waits until it is over.
void AsAnEvent(const std::function<void()>& work)
{
    bool over = false;
    QTimer::singleShot(0, [&] {
        work();
        over = true;
    });
    while (!over)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

class InputDuringLongWork : public testing::TestWithParam<bool> {
protected:
    const DialogUser user{[] {}};
    Desk desk;
};

INSTANTIATE_TEST_SUITE_P(UnderTheProgressWindowOrNot, InputDuringLongWork, testing::Bool());

TEST_P(InputDuringLongWork, IsThrownAwayAndAfterwardsTakenAgain)
{
    const auto queue = [&](Qt::Key key, const char* text) {
        QCoreApplication::postEvent(desk.field, new QKeyEvent(QEvent::KeyPress, key, {}, text));
    };
    {
        const TypeAheadTime none(std::chrono::milliseconds(0));
        AsAnEvent(
            [&] { LongWork(GetParam(), [&] { QTimer::singleShot(0, [&] { desk.Use(); }); }); }); // in a yield
        AsAnEvent([&] { LongWork(GetParam(), [&] { queue(Qt::Key_W, "w"); }); }); // waiting for a yield
        AsAnEvent([&] {
            LongWork(GetParam(), {});
            queue(Qt::Key_E, "e"); // after the work's last yield
        });
    }
    EXPECT_EQ(desk.field->text(), "");
    EXPECT_EQ(desk.clicks, 0);
    EXPECT_EQ(desk.saves, 0);
    EXPECT_TRUE(desk.window.isVisible()) << "closed during the work";

    ShowActive(desk.window); // a window manager gives the keyboard back as the progress window closes
    desk.Use();
    QCoreApplication::processEvents();
    EXPECT_EQ(desk.field->text(), "typedq");
    EXPECT_EQ(desk.clicks, 1);
    EXPECT_EQ(desk.saves, 1);
    EXPECT_FALSE(desk.window.isVisible());
}

TEST_P(InputDuringLongWork, IsTakenWhenTheWorkEndsWithinTheTypeAheadTime)
{
    const TypeAheadTime hour(std::chrono::hours(1));
    AsAnEvent([&] {
        const auto progress = GetParam() ? User().ShowProgress("Saving File: Team.qlx", 1, nullptr) : nullptr;
        QTimer::singleShot(0, [&] { QTest::keyClicks(desk.field, "ahead"); });
        YieldUntil([] { return true; }, std::chrono::milliseconds(0));
    });
    EXPECT_EQ(desk.field->text(), "ahead");
}

// Work that is over in a moment, as the save of a small team is, has kept no one waiting: what is typed
// meanwhile is kept, as a user who types on after Ctrl+S expects.
TEST_P(InputDuringLongWork, IsKeptWhenTheWorkLastsAMoment)
{
    int typed = 0;
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [&] {
        QTest::keyClick(desk.field, Qt::Key_A);
        ++typed;
    });
    typing.start(std::chrono::milliseconds(10));
    AsAnEvent([&] {
        const auto progress = GetParam() ? User().ShowProgress("Saving File: Team.qlx", 1, nullptr) : nullptr;
        QElapsedTimer moment;
        moment.start();
        while (moment.elapsed() < 150)
            Yield();
    });
    typing.stop();
    QCoreApplication::processEvents();
    EXPECT_GT(typed, 1);
    EXPECT_EQ(desk.field->text(), QString(typed, u'a'));
}

TEST_P(InputDuringLongWork, ReachesADialogThatTheWorkOrATimerOpens)
{
    const auto ask = [&] {
        const WhenModal press([](QWidget& box) {
            for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
                if (button->text() == "Don't Save")
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        return User().Ask(
            {.message = "Save?", .action = "Save", .cancel = "Cancel", .alternate = "Don't Save"},
            &desk.window);
    };
    const TypeAheadTime none(std::chrono::milliseconds(0));
    std::optional<Answer> fromTheWork;
    std::optional<Answer> fromATimer;
    AsAnEvent([&] {
        LongWork(GetParam(), [&] {
            fromTheWork = ask();
            QTimer::singleShot(0, [&] { fromATimer = ask(); });
        });
    });
    EXPECT_EQ(fromTheWork, Answer::Alternate);
    EXPECT_EQ(fromATimer, Answer::Alternate);
}

// Work that never yields keeps the event loop away as well: what the user did meanwhile waits in the queue
// until it ends, and is thrown away then if the work took the type-ahead time, whether a click or a timer
// started it.
struct WorkWithoutYield {
    const char* name;
    bool byTimer;
    std::chrono::milliseconds lasting;
    bool taken;
};

class InputDuringWorkThatNeverYields : public testing::TestWithParam<WorkWithoutYield> {
protected:
    const DialogUser user{[] {}};
    Desk desk;
};

INSTANTIATE_TEST_SUITE_P(
    ClickOrTimer, InputDuringWorkThatNeverYields,
    testing::Values(WorkWithoutYield{"ClickLong", false, std::chrono::milliseconds(600), false},
                    WorkWithoutYield{"ClickShort", false, std::chrono::milliseconds(20), true},
                    WorkWithoutYield{"TimerLong", true, std::chrono::milliseconds(600), false},
                    WorkWithoutYield{"TimerShort", true, std::chrono::milliseconds(20), true}),
    [](const auto& info) { return info.param.name; });

TEST_P(InputDuringWorkThatNeverYields, IsThrownAwayOnceItTookTheTypeAheadTime)
{
    const auto work = [&] {
        desk.Queue();
        QThread::msleep(GetParam().lasting.count());
    };
    auto* start = new QPushButton("Batting", &desk.window);
    ConnectCommand(start, &QPushButton::clicked, start, work);
    if (GetParam().byTimer)
        AsAnEvent(work);
    else
        QTest::mouseClick(start, Qt::LeftButton);
    QCoreApplication::processEvents();

    const bool taken = GetParam().taken;
    EXPECT_EQ(desk.field->text(), taken ? "typed" : "");
    EXPECT_EQ(desk.clicks, taken ? 1 : 0);
    EXPECT_EQ(desk.saves, taken ? 1 : 0);
    EXPECT_EQ(desk.window.isVisible(), !taken) << "a close request during the work";
}

// A dialog in the middle of such work takes its answer but not what was typed before it, and the work goes
// on from its answer: what is typed in the moment that it still takes is kept.
TEST(InputDuringWorkThatNeverYields, ADialogTakesItsAnswerAndTheWorkAfterItIsShort)
{
    const DialogUser user{[] {}};
    Desk desk;
    const auto type = [&](Qt::Key key, const char* text) {
        QCoreApplication::postEvent(desk.field, new QKeyEvent(QEvent::KeyPress, key, {}, text));
    };
    std::optional<Answer> answer;
    AsAnEvent([&] {
        type(Qt::Key_X, "x");
        QThread::msleep(600);
        const WhenModal press([](QWidget& box) {
            for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
                if (button->text() == "Don't Save")
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        answer =
            User().Ask({.message = "Save?", .action = "Save", .cancel = "Cancel", .alternate = "Don't Save"},
                       &desk.window);
        type(Qt::Key_Y, "y");
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(answer, Answer::Alternate);
    EXPECT_EQ(desk.field->text(), "y");
}

// An "x" typed during the work, which then opens the dialog, where the user types "y" and closes it.
void TypeDuringWorkThenAnswer(QDialog& dialog, QLineEdit* field)
{
    QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, {}, "x"));
    QThread::msleep(600);
    QTimer::singleShot(0, &dialog, [&dialog, field] {
        QTest::keyClicks(field, "y");
        dialog.accept();
    });
    dialog.exec();
}

// What the user does from outside, late: a key to the widget, then the end of the dialog if one is given.
void LateAnswer(std::thread& user, QWidget* to, QDialog* close, int after)
{
    // The events are made here, where their keyboard belongs.
    auto* press = new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}, " ");
    auto* release = new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, {}, " ");
    user = std::thread([=] {
        QThread::msleep(after);
        QCoreApplication::postEvent(to, press);
        QCoreApplication::postEvent(to, release);
        if (close) {
            QThread::msleep(100);
            QMetaObject::invokeMethod(close, "accept", Qt::QueuedConnection);
        }
    });
}

// A dialog that opens once such work is over, as an import's, does not take what was typed during the work,
// wherever it is opened.
TEST(InputDuringWorkThatNeverYields, IsNotTakenByADialogThatOpensAfterIt)
{
    Desk desk;
    QDialog dialog(&desk.window);
    auto* field = new QLineEdit(&dialog);
    AsAnEvent([&] { TypeDuringWorkThenAnswer(dialog, field); });
    EXPECT_EQ(field->text(), "y");
}

// A dialog that the work waits on keeps no one waiting itself: what the user gives it after reading it for a
// while is the answer, even when nothing else has happened meanwhile.
TEST(InputDuringWorkThatNeverYields, ADialogTakesWhatTheUserGivesItLate)
{
    Desk desk;
    QDialog dialog(&desk.window);
    auto* button = new QPushButton("Yes", &dialog);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    AsAnEvent([&] {
        // The window system's input comes from outside, while the dialog's loop waits.
        std::thread user;
        LateAnswer(user, button, &dialog, 800);
        dialog.exec();
        user.join();
    });
    EXPECT_EQ(clicks, 1);
}

// Work that goes on without yielding after a dialog's answer keeps the user waiting anew: what is typed then
// does not reach the next dialog.
TEST(InputDuringWorkThatNeverYields, IsNotTakenByADialogAfterTheAnswerToAnother)
{
    Desk desk;
    QDialog first(&desk.window);
    auto* yes = new QPushButton("Yes", &first);
    int clicks = 0;
    QObject::connect(yes, &QPushButton::clicked, [&] { ++clicks; });
    QDialog second(&desk.window);
    auto* field = new QLineEdit(&second);
    AsAnEvent([&] {
        QThread::msleep(600);
        std::thread user;
        LateAnswer(user, yes, &first, 800);
        first.exec();
        user.join();
        TypeDuringWorkThenAnswer(second, field);
    });
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(field->text(), "y");
}

// A dialog that a dialog's button opens, and one that a timer opens while work yields, take the answer that
// the user gives them late.
TEST(InputDuringWorkThatNeverYields, NestedDialogsTakeLateAnswers)
{
    Desk desk;
    QDialog first(&desk.window);
    auto* open = new QPushButton("Open", &first);
    QDialog second(&first);
    auto* yes = new QPushButton("Yes", &second);
    int clicks = 0;
    QObject::connect(yes, &QPushButton::clicked, [&] { ++clicks; });
    std::thread inner;
    QObject::connect(open, &QPushButton::clicked, [&] {
        LateAnswer(inner, yes, &second, 800);
        second.exec();
        inner.join();
        first.accept();
    });
    AsAnEvent([&] {
        QThread::msleep(600);
        std::thread user;
        LateAnswer(user, open, nullptr, 800);
        first.exec();
        user.join();
    });
    EXPECT_EQ(clicks, 1);
}

TEST(DialogDuringAYield, TakesALateAnswer)
{
    Desk desk;
    QDialog dialog(&desk.window);
    auto* yes = new QPushButton("Yes", &dialog);
    int clicks = 0;
    QObject::connect(yes, &QPushButton::clicked, [&] { ++clicks; });
    std::thread user;
    AsAnEvent([&] {
        QElapsedTimer work;
        work.start();
        bool asked = false;
        while (work.elapsed() < 900) {
            if (!asked && work.elapsed() > 600) {
                asked = true;
                QTimer::singleShot(0, &dialog, [&] {
                    LateAnswer(user, yes, &dialog, 800);
                    dialog.exec();
                });
            }
            Yield();
        }
    });
    user.join();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace quillory
