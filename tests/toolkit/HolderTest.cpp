#include "support/Gui.h"
#include "support/Test.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"

#include <QGroupBox>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

namespace quillory {
namespace {

TEST(Holder, ControlsFollowTheirLocksAlsoOnHiddenPages)
{
    PagePanel panel({400, 300});
    panel.AddPage();
    Holder* page = panel.AddPage();
    auto* fixed = page->Add<Label>("fixed", {10, 10, 50, 20}, Lock::None);
    auto* group = page->Add<QGroupBox>("group", {10, 200, 380, 90}, Lock::LeftRight | Lock::Bottom);
    auto* inner = page->AddIn<QPushButton>(group, "inner", {300, 220, 80, 20}, Lock::Right);

    panel.SetSize({500, 400});

    EXPECT_EQ(fixed->geometry(), QRect(10, 10, 50, 20));
    EXPECT_EQ(group->geometry(), QRect(10, 300, 480, 90));
    EXPECT_EQ(ControlOf(inner)->GetFrame(), (Frame{400, 320, 80, 20}));
    EXPECT_EQ(inner->geometry(), QRect(390, 20, 80, 20));
    EXPECT_TRUE(ControlOf(inner)->Visible());
    inner->hide();
    EXPECT_FALSE(ControlOf(inner)->Visible());
}

TEST(Holder, AFrameComesBackFromANegativeSize)
{
    Holder outer({400, 300});
    auto* page = outer.Add<Holder>("page", {0, 0, 200, 300}, Lock::None, QSize(200, 300));
    auto* list = page->Add<Listbox>("list", {20, 20, 160, 260}, Lock::All);
    ShowActive(outer);

    ControlOf(page)->SetWidth(-30);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->width(), 0);
    ControlOf(page)->SetWidth(200);

    EXPECT_EQ(list->geometry(), QRect(20, 20, 160, 260));
}

TEST(Holder, OpensAtTheWindowsRealSizeAndReportsNoOther)
{
    QMainWindow window;
    auto* holder = new Holder({400, 300});
    window.setCentralWidget(holder);
    const QSignalSpy resized(holder, &Holder::Resized);
    window.resize(600, 500);

    holder->Open();
    EXPECT_EQ(holder->Width(), 600);
    ShowActive(window);
    EXPECT_EQ(resized.count(), 0);

    window.resize(650, 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return resized.count() == 1; }));
}

TEST(Holder, ARowKeepsItsOrderAndStaysWithinItsMargin)
{
    struct Case {
        int followerLeft;
        bool followerShown;
        QList<QRect> expected; // first, follower, title, last
    };
    const Case cases[] = {
        {70, true, {{10, 10, 50, 20}, {70, 10, 50, 20}, {130, 10, 60, 20}, {200, 10, 50, 20}}},
        {100, true, {{10, 10, 50, 20}, {100, 10, 50, 20}, {156, 10, 34, 20}, {200, 10, 50, 20}}},
        {150, true, {{10, 10, 50, 20}, {144, 10, 50, 20}, {206, 10, 0, 0}, {200, 10, 50, 20}}},
        {220, true, {{10, 10, 50, 20}, {144, 10, 50, 20}, {276, 10, 0, 0}, {200, 10, 50, 20}}},
        {150, false, {{10, 10, 50, 20}, {150, 10, 50, 20}, {130, 10, 60, 20}, {200, 10, 50, 20}}},
    };
    for (const Case& each : cases) {
        Holder page({300, 100});
        QList<QWidget*> row;
        row << page.Add<QPushButton>("first", {10, 10, 50, 20}, Lock::Left, "First");
        row << page.Add<QPushButton>("follower", {70, 10, 50, 20}, Lock::None, "Follower");
        row << page.Add<Label>("title", {130, 10, 60, 20}, Lock::LeftRight, "Title");
        row << page.Add<QPushButton>("last", {200, 10, 50, 20}, Lock::Right, "Last");
        page.KeepInRow(row, 6, 50);
        row[1]->setVisible(each.followerShown);
        ControlOf(row[1])->SetLeft(each.followerLeft);

        QList<QRect> placed;
        for (const QWidget* widget : row)
            placed << (widget == row[1] && !each.followerShown ? each.expected[1] : widget->geometry());
        EXPECT_EQ(placed, each.expected) << each.followerLeft;
        EXPECT_EQ(ControlOf(row[1])->Left(), each.followerLeft);
    }
}

TEST(Dialog, ReturnAndEscapePressTheirButtons)
{
    Dialog dialog("Title", {300, 100});
    dialog.Add<Listbox>("list", {0, 0, 100, 50}, Lock::None);
    auto* cancel = dialog.Add<QPushButton>("cancel", {0, 60, 80, 20}, Lock::None, "Cancel");
    auto* ok = dialog.Add<QPushButton>("ok", {100, 60, 30, 20}, Lock::None, "Much too long");
    ok->setDefault(true);
    dialog.SetCancelButton(cancel);
    QObject::connect(ok, &QPushButton::clicked, [&] { dialog.done(5); });
    QObject::connect(cancel, &QPushButton::clicked, [&] { dialog.done(6); });

    for (const auto& [key, result] : {std::pair(Qt::Key_Return, 5), std::pair(Qt::Key_Escape, 6)}) {
        const WhenModal press([key = key](QWidget&) { Press(key); });
        EXPECT_EQ(dialog.exec(), result);
    }
    EXPECT_THAT(ClippedCaptions(dialog), ElementsAre(HasText("Much too long")));
}

} // namespace
} // namespace quillory
