#include "support/Gui.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "widgets/CanvasPaneSplitterDebugger.h"
#include "widgets/PaneSplitter.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace quillory {
namespace {

struct SplitterTest : testing::Test {
    SplitterTest() { holder.Open(); }

    void DragBy(int distance) { Drag(*splitter, {5, 5}, {5 + distance, 5}); }

    QList<Frame> Frames() const
    {
        QList<Frame> frames;
        for (const Control* control : holder.Controls())
            frames << control->GetFrame();
        return frames;
    }

    ScriptedUser user;
    Holder holder{{600, 300}};
    Listbox* left = holder.Add<Listbox>("left", {20, 0, 180, 300}, Lock::None);
    PaneSplitter* splitter = holder.Add<PaneSplitter>("splitter", {200, 0, 10, 300}, Lock::None);
    QGroupBox* right = holder.Add<QGroupBox>("right", {214, 0, 366, 200}, Lock::LeftRight);
    QPushButton* inner = holder.AddIn<QPushButton>(right, "inner", {230, 30, 200, 20}, Lock::None);
    QPushButton* apart = holder.Add<QPushButton>("apart", {215, 250, 80, 20}, Lock::None);
};

TEST_F(SplitterTest, DragsSnapsCollapsesAndComesBackToTheSameFrames)
{
    ShowActive(holder);
    const QList<Frame> before = Frames();

    DragBy(50);
    EXPECT_EQ(left->geometry(), QRect(20, 0, 230, 300));
    EXPECT_EQ(right->geometry(), QRect(264, 0, 316, 200));
    EXPECT_EQ(apart->x(), 215);

    DragBy(-180);
    EXPECT_EQ(splitter->position(), 10 + 86);
    DragBy(-60);
    EXPECT_EQ(splitter->position(), 10);
    EXPECT_FALSE(left->isVisible());

    DragBy(400);
    EXPECT_FALSE(inner->isVisible()) << "it sticks out of its group";
    DragBy(900);
    EXPECT_FALSE(right->isVisible());

    splitter->resetPosition();
    EXPECT_EQ(Frames(), before);
    EXPECT_TRUE(left->isVisible() && right->isVisible() && inner->isVisible());
}

TEST_F(SplitterTest, ACollapsedSideStaysSoWhenTheHolderGrows)
{
    splitter->setPosition(INT_MAX);
    holder.SetSize({700, 300});
    EXPECT_EQ(splitter->position(), 680);
    EXPECT_FALSE(ControlOf(right)->Visible());

    splitter->setAttachedControlNormallyVisible(right, false);
    splitter->setProportion(0.5);
    EXPECT_EQ(splitter->position(), 345);
    EXPECT_FALSE(ControlOf(right)->Visible());
}

TEST_F(SplitterTest, ControlsCanBeCentredFixedAndDetached)
{
    splitter->attach(apart);
    splitter->setAttachedControlShouldCenter(apart, true);
    EXPECT_EQ(apart->x(), (210 + 580 - 80) / 2);

    splitter->setAttachedControlShouldCenter(apart, false);
    splitter->setAttachedControlShouldMove(apart, false);
    splitter->unAttach(right);
    splitter->setMaxLimitOffset(*ControlOf(apart));
    splitter->setPosition(400);
    EXPECT_EQ(splitter->position(), apart->x() - 10);

    splitter->setMaxLimitOffset(0);
    splitter->setPosition(400);
    EXPECT_FALSE(ControlOf(apart)->Visible()) << "the bar has passed over it";
    EXPECT_EQ(right->x(), 214);
    EXPECT_EQ(splitter->Attachments().size(), 2);
}

TEST_F(SplitterTest, ADeferredDragLaysOutOnceAndAConcealedBarTakesNone)
{
    ShowActive(holder);
    const QSignalSpy moves(splitter, &PaneSplitter::Moved);
    splitter->DisableLiveDrag = true;
    DragBy(40);
    splitter->setConceal(true);
    DragBy(40);

    EXPECT_THAT(moves, ElementsAre(QVariantList{40}));
    EXPECT_EQ(left->width(), 220);
}

TEST_F(SplitterTest, MisuseChangesNothingAndIsSaidOnlyOnRequest)
{
    splitter->setAttachedControlShouldMove(apart, true);
    EXPECT_THAT(user.messages, IsEmpty());

    splitter->showWarningsDialogs = true;
    splitter->setAttachedControlMinSizeVisible(apart, 5);
    splitter->unAttach(nullptr);
    splitter->attach(left);
    splitter->setProportion(2);
    splitter->unAttachAllControls();
    splitter->setPosition(300);

    EXPECT_THAT(user.messages,
                ElementsAre(HasText("'apart' passed to the PaneSplitter 'splitter'"),
                            HasText("'unAttach' is NIL."), HasText("already attached"),
                            HasText("not a single or double"), HasText("'setPosition' WARNING")));
    EXPECT_EQ(splitter->position(), 200);
}

TEST_F(SplitterTest, TheOwnerCanNarrowItsTravel)
{
    ShowActive(holder);
    splitter->setMinLimit(100);
    splitter->setMaxLimit(400);
    DragBy(900);
    EXPECT_EQ(splitter->position(), 400);
    EXPECT_EQ(splitter->proportion(), 1);

    splitter->setMinLimitOffset(40);
    DragBy(-270);
    EXPECT_EQ(splitter->position(), 140);

    splitter->setMinLimitOffset(*ControlOf(apart));
    DragBy(100);
    EXPECT_EQ(splitter->position(), apart->geometry().right() + 1);
}

TEST_F(SplitterTest, EachHandleTypeDrawsItsMarksAboutTheCentre)
{
    const std::pair<int, QRect> cases[] = {{1, {3, 145, 5, 11}}, {2, {3, 141, 5, 19}}, {3, {4, 143, 3, 15}},
                                           {4, {3, 148, 5, 5}},  {0, {3, 145, 5, 11}}, {7, {}}};
    for (const auto& [type, expected] : cases) {
        splitter->setHandleType(type);
        const QImage picture = splitter->grab().toImage();
        QRect drawn;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != picture.pixel(0, 0))
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(drawn, expected) << type;
    }
}

TEST_F(SplitterTest, TheHandleTakesItsPaleGreysAtOnceWhenItsWindowIsNoLongerActive)
{
    struct PaintCount : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } painted;
    splitter->setHandleType(2);
    ShowActive(holder);
    const QImage active = splitter->grab().toImage();
    splitter->installEventFilter(&painted);

    QWidget other;
    ShowActive(other);
    EXPECT_TRUE(QTest::qWaitFor([&] { return painted.count > 0; }));
    const QImage inactive = splitter->grab().toImage();
    EXPECT_NE(inactive, active);
    painted.count = 0; // the grab paints too
    ShowActive(holder);
    EXPECT_TRUE(QTest::qWaitFor([&] { return painted.count > 0; }));
    EXPECT_EQ(splitter->grab().toImage(), active);
}

TEST_F(SplitterTest, TheOverlayShowsTheLimitsOnlyInDebugMode)
{
    splitter->setDebug(true);
    EXPECT_THAT(user.messages, ElementsAre(HasText("needs a CanvasPaneSplitterDebugger")));

    holder.Add<CanvasPaneSplitterDebugger>("overlay", {}, Lock::None)->Open();
    const auto atSoftBound = [&] { return holder.grab().toImage().pixelColor(10 + 86, 250); };
    splitter->setDebug(true);
    EXPECT_GT(atSoftBound().blue(), atSoftBound().red() + 50);
    splitter->setDebug(false);
    EXPECT_EQ(atSoftBound(), Qt::white);
}

} // namespace
} // namespace quillory
