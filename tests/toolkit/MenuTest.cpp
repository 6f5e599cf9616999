#include "platform/Command.h"
#include "support/Gui.h"
#include "support/Test.h"
#include "toolkit/Dialog.h"
#include "toolkit/MenuBar.h"
#include "toolkit/MenuDispatch.h"

#include <QLineEdit>
#include <QMainWindow>

namespace quillory {
namespace {

struct MenuTest : testing::Test {
    MenuTest()
    {
        window.setMenuBar(bar);
        window.setCentralWidget(page);
        ShowActive(window);
        field->setFocus();
    }

    std::function<void()> Note(const QString& text)
    {
        return [this, text] { ran << text; };
    }

    QStringList ran;
    QStringList recent = {"A&B"};
    QMainWindow window;
    Holder* page = new Holder({200, 100});
    QLineEdit* field = page->Add<QLineEdit>("field", {0, 0, 100, 22}, Lock::None, "typed");
    MenuBar* bar = new MenuBar({MenuEntry::Menu("Menu", "&Menu",
                                                {
                                                    {"FillDown", "Fill Down", "Ctrl+D"},
                                                    {"EditClear", "Clear", "Ctrl+B"},
                                                    {"EditSelectAll", "Select All", "Ctrl+A"},
                                                    {"Print", "Print", "Ctrl+P", false},
                                                    MenuEntry::Dynamic([this] {
                                                        QList<DynamicMenuItem> items;
                                                        for (const QString& name : recent)
                                                            items.append({name, Note(name)});
                                                        return items;
                                                    }),
                                                })});
};

TEST_F(MenuTest, AChoiceRunsOnceAtTheNearestEnabledHandler)
{
    QObject application;
    BindMenu(&application, "FillDown", Note("application"));
    Press(Qt::Key_D, Qt::ControlModifier);

    auto* hidden = page->Add<Holder>("hidden", {}, Lock::None, QSize());
    hidden->hide();
    BindMenu(new QObject(hidden), "FillDown", Note("page"));
    QWidget otherWindow;
    BindMenu(&otherWindow, "FillDown", Note("other window"));
    Press(Qt::Key_D, Qt::ControlModifier);

    bool enabled = false;
    BindFocusedMenu(field, "FillDown", Note("control")).EnabledWhen([&] { return enabled; });
    bar->Item("FillDown")->trigger();
    enabled = true;
    Press(Qt::Key_D, Qt::ControlModifier);

    EXPECT_THAT(ran, ElementsAre("application", "page", "page", "control"));
}

TEST_F(MenuTest, ItemsShowTheirHandlersState)
{
    EXPECT_FALSE(bar->Item("FillDown")->isEnabled());
    MenuBinding& print = BindMenu(&window, "Print", Note("print"));
    EXPECT_FALSE(bar->Choose("Print"));

    print.EnabledWhen([] { return true; }).CheckedWhen([] { return true; }).Captioned([] {
        return "Print Now";
    });
    const QAction* item = bar->Item("Print");
    EXPECT_TRUE(item->isEnabled() && item->isChecked());
    EXPECT_EQ(item->text(), "Print Now");

    bar->Item("Menu");
    recent = {"C&D"};
    const QList<QAction*> actions = bar->Item("Menu")->menu()->actions();
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[4]->text(), "C&&D");
    actions[4]->trigger();
    EXPECT_THAT(ran, ElementsAre("C&D"));
}

TEST_F(MenuTest, ADisabledShortcutNeverReachesTheFieldButEditItemsDo)
{
    struct Field : QLineEdit {
        void keyPressEvent(QKeyEvent* event) override { sawKey = sawKey || event->key() == Qt::Key_D; }
        bool sawKey = false;
    };
    auto* spy = page->Add<Field>("spy", {0, 30, 100, 22}, Lock::None);
    spy->setFocus();
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(spy->sawKey);

    field->setFocus();
    const PendingEdit edit(Note("committed"));
    BindMenu(&window, "EditClear", Note("window"));
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(MenuTest, InASheetOnlyItsOwnHandlersAnswer)
{
    BindMenu(&window, "EditSelectAll", Note("window"));
    Dialog sheet("Sheet", {200, 100}, &window);
    BindFocusedMenu(sheet.Add<Listbox>("list", {0, 0, 100, 50}, Lock::None), "FillDown", Note("sheet"));

    const WhenModal keys([](QWidget&) {
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_D, Qt::ControlModifier);
    });
    sheet.exec();

    EXPECT_THAT(ran, ElementsAre("sheet"));
}

TEST_F(MenuTest, AHandlerMayReplaceTheMenus)
{
    BindMenu(&window, "FillDown", [&] {
        ran << "once";
        bar->SetMenus({MenuEntry::Menu("Other", "Other", {{"Close", "Close"}})});
    });
    bar->Item("FillDown")->trigger();
    Press(Qt::Key_D, Qt::ControlModifier);

    EXPECT_THAT(ran, ElementsAre("once"));
    EXPECT_EQ(bar->actions().size(), 1);
}

} // namespace
} // namespace quillory
