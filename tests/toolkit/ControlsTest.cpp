#include "toolkit/Controls.h"

#include "support/Gui.h"
#include "support/Test.h"
#include "support/TestHost.h"
#include "toolkit/ControlState.h"
#include "toolkit/Pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

namespace quillory {
namespace {

TEST(PopupMenu, FillingSelectsNothingAndCodeRaisesChange)
{
    PopupMenu popup;
    const QSignalSpy changes(&popup, &PopupMenu::Change);
    popup.AddRows({"a", "b"});
    EXPECT_EQ(popup.ListIndex(), -1);
    EXPECT_EQ(changes.count(), 0);

    popup.SetListIndex(1);
    popup.SetListIndex(1);
    EXPECT_EQ(changes.count(), 2);

    FileClass store;
    SetPopupMenu(store, "K", popup);
    PopupMenu copy;
    GetPopupMenu(store, "K", copy);
    EXPECT_THAT(Globals::ListArray(copy), ElementsAre("a", "b"));
    EXPECT_EQ(copy.Text(), "b");
}

TEST(ComboBox, KeepsExactlyWhatWasTyped)
{
    ComboBox combo({"Home"});
    EXPECT_EQ(combo.Text(), "");
    ShowActive(combo);
    Type("h\n");
    combo.AddRow("Away");
    EXPECT_EQ(combo.Text(), "h");
    EXPECT_EQ(combo.ListCount(), 2);
}

TEST(PopUpMenu, OpenedOnAPressItEndsThatPress)
{
    BevelButton button("Reports");
    ShowActive(button);
    std::optional<int> chosen;
    QObject::connect(&button, &QToolButton::pressed, [&] {
        chosen = PopUpMenu({{"-"}, PopupRow::Separator(), {"A & B"}}, &button);
    });
    const QSignalSpy clicks(&button, &QToolButton::clicked);

    const WhenModal choose(ChooseRow("A && B"));
    QTest::mousePress(&button, Qt::LeftButton);

    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(clicks.count(), 0);
}

TEST(TextArea, SurvivesAnEmptyClipboardAndKeepsItsCharacters)
{
    TextArea area;
    area.setPlainText("a\u00a0b\nc");
    QApplication::clipboard()->clear();
    area.paste();
    EXPECT_EQ(area.Text(), "a\u00a0b\nc");
}

TEST(Windows, StoredBoundsComeBackUnlessOffTheScreen)
{
    QWidget window;
    window.setGeometry(40, 60, 300, 200);
    TestHost host;
    FileClass store;
    DatabaseGlobals::SetVariableWindow(host.quilloryDB(), "W", &window);
    SetWindow(store, "W", &window);

    QWidget fromDocument;
    DatabaseGlobals::GetVariableWindow(host.quilloryDB(), "W", fromDocument);
    EXPECT_EQ(fromDocument.geometry(), window.geometry());

    QWidget fromStore;
    GetWindow(store, "W", fromStore);
    store.SetString("W", "40,-11,500,500");
    GetWindow(store, "W", fromStore);
    EXPECT_EQ(fromStore.geometry(), window.geometry());
}

TEST(Pictures, AreMaskedOnceAndShared)
{
    for (const QPixmap& picture : {Pictures::save(), Pictures::soccerball_20x20(), Pictures::logo()}) {
        const QImage image = picture.toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
    EXPECT_EQ(qAlpha(Pictures::save().toImage().pixel(16, 16)), 255);
    EXPECT_EQ(Pictures::save().cacheKey(), Pictures::save().cacheKey());
    EXPECT_TRUE(Pictures::Load("missing.png").isNull());
}

} // namespace
} // namespace quillory
