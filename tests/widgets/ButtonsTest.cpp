#include "support/Gui.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "widgets/AutoButton.h"
#include "widgets/numberTextArea.h"
#include "widgets/placardButton.h"
#include "widgets/stStaticURL.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace quillory {
namespace {

QColor ColorAt(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y);
}

TEST(AutoButton, LookAndPressesFollowTheStateHoweverItIsSet)
{
    QPixmap picture(20, 20);
    picture.fill(QColor(0, 0, 200));
    AutoButton button(picture);
    QLabel label;
    button.myText = &label;
    button.resize(20, 20);
    const QSignalSpy clicks(&button, &AutoButton::clicked);

    button.Enable(false);
    EXPECT_GT(ColorAt(button, 5, 5).red(), 100);
    QTest::mouseClick(&button, Qt::LeftButton);
    button.setEnabled(true);
    EXPECT_EQ(ColorAt(button, 5, 5), QColor(0, 0, 200));

    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(ColorAt(button, 5, 5), QColor(0, 0, 167));
    EXPECT_TRUE(label.font().bold());
    QTest::mouseRelease(&button, Qt::LeftButton);
    Drag(button, {5, 5}, {50, 5});

    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(label.font().bold());
}

TEST(PlacardButton, OnlyAStickyOneStaysDown)
{
    placardButton button;
    button.resize(100, 20);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(ColorAt(button, 50, 10), QColor(238, 238, 238));

    button.setSticky(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(button.value());
    EXPECT_EQ(ColorAt(button, 50, 10), QColor(136, 136, 136));
    EXPECT_EQ(ColorAt(button, 0, 0), QColor(100, 100, 100));

    button.SetButtonStyle(3);
    EXPECT_EQ(ColorAt(button, 0, 0), QColor(136, 136, 136));
}

// Remembers the keys that its children pass on.
class KeyCatcher : public QWidget {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

TEST(Buttons, AreForTheMouseOnlyAndPassKeysOn)
{
    KeyCatcher window;
    auto* field = new QLineEdit(&window);
    QPixmap picture(20, 20);
    picture.fill(Qt::blue);
    auto* icon = new AutoButton(picture);
    auto* placard = new placardButton;
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{icon, placard}) {
        button->setParent(&window);
        button->setGeometry(0, 30, 20, 20);
    }
    ShowActive(window);

    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{icon, placard}) {
        field->setFocus();
        button->raise();
        const QSignalSpy clicks(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), field);

        button->setFocus(); // as code might
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(clicks.count(), 1);
    }
    EXPECT_THAT(window.keys, ElementsAre(Qt::Key_Space, Qt::Key_Space));
}

TEST(NumberTextArea, SwallowsAllButDigitsPointsAndEditingKeys)
{
    numberTextArea field;
    ShowActive(field);
    Type("-1,2a.5 9");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "12.5");
}

TEST(LinkLabel, OpensItsAddressOnAReleaseInside)
{
    ScriptedUser user;
    stStaticURL link("https://example.com/own");
    link.resize(100, 20);
    Drag(link, {5, 5}, {200, 5});
    QTest::mouseClick(&link, Qt::LeftButton);
    link.URL = "https://example.com/given";
    QTest::mouseClick(&link, Qt::LeftButton);

    EXPECT_THAT(user.openedUrls,
                ElementsAre(QUrl("https://example.com/own"), QUrl("https://example.com/given")));
    EXPECT_THAT(user.messages, IsEmpty());

    user.desktopOpens = false; // a desktop without a browser says so
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_THAT(user.messages, ElementsAre("Could not open https://example.com/given."));
}

} // namespace
} // namespace quillory
