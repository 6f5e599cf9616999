// Who handles a menu item. Handlers are bound to an item's name, in whichever menu bar it stands.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace quillory {

// A handler, with the questions that are asked each time before its item is shown or its shortcut matched:
//
//     BindMenu(this, "FileSave", [this] { Save(); }).EnabledWhen([this] { return !m_saved; });
struct MenuBinding {
    std::function<void()> handler;
    std::function<bool()> enabled = {};
    std::function<bool()> checked = {};
    std::function<QString()> caption = {};
    bool commitsEdits = true;

    MenuBinding& EnabledWhen(std::function<bool()> condition);
    MenuBinding& CheckedWhen(std::function<bool()> condition);
    MenuBinding& Captioned(std::function<QString()> text);
};

// Binds for as long as the owner lives. An owner that is a window, or lies in one as a widget or as a
// widget's child object, serves that window, also while hidden. Any other owner serves the whole application.
MenuBinding& BindMenu(QObject* owner, const QString& item, std::function<void()> handler);

// Calls `bind` once, the first time that an item is looked up for the window that `owner` lies in, before the
// look-up. A window may so put off building what binds items until someone looks at its menus.
void BindMenusOnDemand(QObject* owner, std::function<void()> bind);

// Binds only for while the focus is in the control.
MenuBinding& BindFocusedMenu(QWidget* control, const QString& item, std::function<void()> handler);

struct MenuItemState {
    bool enabled = false;
    std::optional<bool> checked = {};
    std::optional<QString> caption = {};
};

// A choice goes to the first binding that is enabled, looking at the focused control and what it lies in, the
// window, its pages and then the application. Text fields answer the Edit menu by themselves. A binding
// without a condition is enabled as `autoEnable` says.
MenuItemState StateOfMenuItem(QWidget* window, const QString& item, bool autoEnable = true);

// Runs that binding as a command. Returns whether there was one.
bool DispatchMenuItem(QWidget* window, const QString& item, bool autoEnable = true);

} // namespace quillory
