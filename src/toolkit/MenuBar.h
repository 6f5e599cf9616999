// A window's menu bar, built from a table. What the items do is bound elsewhere: see MenuDispatch.h.
#pragma once

#include <QMenuBar>

#include <functional>
#include <vector>

namespace quillory {

// An entry that comes and goes, such as a recent file.
struct DynamicMenuItem {
    QString text; // plain text
    std::function<void()> handler;
    bool enabled = true;
    bool checked = false;
};

// A row of a menu table: {"FileSave", "Save", "Ctrl+S"}.
struct MenuEntry {
    QString name = {};
    QString text = {};
    QString shortcut = {};
    bool autoEnable = true; // false: only a binding's own condition enables it
    std::vector<MenuEntry> children = {};
    std::function<QList<DynamicMenuItem>()> dynamicItems = {};

    static MenuEntry Separator() { return {.text = "-"}; }
    static MenuEntry Menu(QString name, QString text, std::vector<MenuEntry> children);

    // Stands for whatever the function gives each time the menu opens.
    static MenuEntry Dynamic(std::function<QList<DynamicMenuItem>()> items);
};

using MenuTable = std::vector<MenuEntry>;

// Its shortcuts win over the focused control's own keys, even while their item is disabled. In a dialog over
// its window they reach what is bound within that dialog. Escape out of a menu gives the keyboard back to the
// control that had it.
class MenuBar : public QMenuBar {
    Q_OBJECT

public:
    explicit MenuBar(const MenuTable& menus, QWidget* parent = nullptr);

    // Replaces all menus; a handler of one of their items may call it.
    void SetMenus(const MenuTable& menus);

    // The item or menu of that name, with its state brought up to date; null when the bar has none.
    QAction* Item(const QString& name);

    // Chooses an item as the user would. Returns false when it is missing or disabled.
    bool Choose(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ShortcutFilter;

    struct Slot {
        MenuEntry entry; // without its children
        QMenu* menu;     // the one it stands in; null for a menu of the bar
        QAction* action;
        QList<QAction*> dynamicActions = {};
    };

    void AddEntry(const MenuEntry& entry, QMenu* menu);
    void Update(Slot& slot);
    void UpdateMenu(const QMenu* menu);
    const MenuEntry* EntryForKey(QKeyCombination key) const;

    std::vector<Slot> m_slots;
};

} // namespace quillory
