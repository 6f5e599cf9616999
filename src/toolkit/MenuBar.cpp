#include "toolkit/MenuBar.h"

#include "platform/Command.h"
#include "toolkit/Controls.h"
#include "toolkit/MenuDispatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace quillory {

// Matches shortcuts before any widget sees the key. Qt's own matching would come after a text field's, and
// would go by the enabled states of the last time the menu was open.
class ShortcutFilter : public QObject {
public:
    static void Install()
    {
        static QPointer<ShortcutFilter> filter;
        if (!filter) {
            filter = new ShortcutFilter(qApp);
            qApp->installEventFilter(filter);
        }
    }

protected:
    using QObject::QObject;

    // The filter sees the events of every object, the web engine's among them. Those classes are built
    // without type information, so the sanitizer's check of a call's dynamic type takes them for broken
    // objects. They are sound QObjects: Qt has just delivered an event to each.
    __attribute__((no_sanitize("vptr"))) bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!isKey || !receiver->isWidgetType() || QApplication::activePopupWidget())
            return false;

        QWidget* window = static_cast<QWidget*>(receiver)->window();
        const MenuBar* bar = BarOver(window);
        const MenuEntry* found =
            bar ? bar->EntryForKey(static_cast<QKeyEvent*>(event)->keyCombination()) : nullptr;
        if (!found)
            return false;

        const MenuEntry entry = *found; // the handler may replace the menus
        const bool ownBar = bar->window() == window;
        if (event->type() == QEvent::KeyPress)
            return DispatchMenuItem(window, entry.name, entry.autoEnable) || ownBar;

        event->setAccepted(ownBar);
        return ownBar;
    }

private:
    static const MenuBar* BarOver(const QWidget* window)
    {
        for (; window; window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
            if (const auto* bar = window->findChild<MenuBar*>(QString(), Qt::FindDirectChildrenOnly))
                return bar;
        }
        return nullptr;
    }
};

MenuEntry MenuEntry::Menu(QString name, QString text, std::vector<MenuEntry> children)
{
    return {.name = std::move(name), .text = std::move(text), .children = std::move(children)};
}

MenuEntry MenuEntry::Dynamic(std::function<QList<DynamicMenuItem>()> items)
{
    return {.dynamicItems = std::move(items)};
}

MenuBar::MenuBar(const MenuTable& menus, QWidget* parent) : QMenuBar(parent)
{
    ShortcutFilter::Install();
    SetMenus(menus);
}

void MenuBar::SetMenus(const MenuTable& menus)
{
    for (const QAction* action : actions())
        action->menu()->deleteLater();
    clear();
    m_slots.clear();

    for (const MenuEntry& entry : menus)
        AddEntry(entry, nullptr);
}

void MenuBar::AddEntry(const MenuEntry& entry, QMenu* menu)
{
    QAction* action = nullptr;
    if (!entry.children.empty()) {
        QMenu* submenu = menu ? menu->addMenu(entry.text) : addMenu(entry.text);
        connect(submenu, &QMenu::aboutToShow, this,
                [this, submenu] { Guarded([&] { UpdateMenu(submenu); }); });
        if (!menu)
            submenu->installEventFilter(this);
        for (const MenuEntry& child : entry.children)
            AddEntry(child, submenu);
        action = submenu->menuAction();
    } else {
        action = entry.text == u"-" ? menu->addSeparator() : menu->addAction(entry.text);
        action->setVisible(!entry.dynamicItems); // it only marks the place
        action->setShortcut(QKeySequence(entry.shortcut));
        action->setShortcutContext(Qt::WidgetShortcut); // shown, but matched by the filter
        connect(action, &QAction::triggered, this, [this, name = entry.name] { Choose(name); });
    }
    action->setObjectName(entry.name);

    m_slots.push_back({entry, menu, action});
    m_slots.back().entry.children.clear();
}

void MenuBar::Update(Slot& slot)
{
    if (slot.entry.dynamicItems) {
        for (QAction* action : std::exchange(slot.dynamicActions, {})) {
            slot.menu->removeAction(action);
            action->deleteLater();
        }
        for (const DynamicMenuItem& item : slot.entry.dynamicItems()) {
            auto* action = new QAction(LiteralCaption(item.text), slot.menu);
            action->setEnabled(item.enabled);
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            ConnectCommand(action, &QAction::triggered, this, item.handler);
            slot.menu->insertAction(slot.action, action);
            slot.dynamicActions << action;
        }
    } else if (!slot.action->menu() && !slot.action->isSeparator()) {
        const MenuItemState state = StateOfMenuItem(window(), slot.entry.name, slot.entry.autoEnable);
        slot.action->setEnabled(state.enabled);
        slot.action->setCheckable(state.checked.has_value());
        slot.action->setChecked(state.checked.value_or(false));
        slot.action->setText(state.caption.value_or(slot.entry.text));
    }
}

void MenuBar::UpdateMenu(const QMenu* menu)
{
    for (Slot& slot : m_slots) {
        if (slot.menu == menu)
            Update(slot);
    }
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event)
{
    // Qt would close the menu and keep the keyboard in the bar, where no command finds the list that the user
    // was working in. The menu closes as it does for a click elsewhere, and the bar lets go of the keyboard.
    const bool isEscape = event->type() == QEvent::KeyPress &&
                          static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                          static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!isEscape || !menu)
        return QMenuBar::eventFilter(watched, event);

    menu->hide();
    if (hasFocus()) { // the menu was opened from the keyboard
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QMenuBar::keyPressEvent(&escape);
    }
    return true;
}

QAction* MenuBar::Item(const QString& name)
{
    const auto slot = std::ranges::find(m_slots, name, [](const Slot& each) { return each.entry.name; });
    if (slot == m_slots.end())
        return nullptr;
    if (const QMenu* menu = slot->action->menu())
        UpdateMenu(menu);
    Update(*slot);
    return slot->action;
}

bool MenuBar::Choose(const QString& name)
{
    const auto slot = std::ranges::find(m_slots, name, [](const Slot& each) { return each.entry.name; });
    return slot != m_slots.end() && DispatchMenuItem(window(), QString(name), slot->entry.autoEnable);
}

const MenuEntry* MenuBar::EntryForKey(QKeyCombination key) const
{
    Qt::KeyboardModifiers modifiers =
        key.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    // Some keyboards need Shift for a digit or a bracket.
    if (key.key() < Qt::Key_A || key.key() > Qt::Key_Z)
        modifiers &= ~Qt::ShiftModifier;

    const QKeySequence typed(QKeyCombination(modifiers, key.key()));
    for (const Slot& slot : m_slots) {
        if (!slot.entry.shortcut.isEmpty() && slot.action->shortcut() == typed)
            return &slot.entry;
    }
    return nullptr;
}

} // namespace quillory
