// The state of windows, lists and popup menus, kept in a document's variables or in a key/value store.
#pragma once

#include "model/kvstore/FileClass.h"
#include "platform/Database.h"
#include "toolkit/Listbox.h"
#include "toolkit/PopupMenu.h"

namespace quillory {

namespace DatabaseGlobals {

// A stored bound that does not fit the screen is passed over.
void GetVariableWindow(Database& db, const QString& name, QWidget& window);
void SetVariableWindow(Database& db, const QString& name, const QWidget* window);

} // namespace DatabaseGlobals

// The columns, widths, cell texts and selection. Getting replaces the list's rows if any were stored, and
// throws Error for a size that the store cannot hold.
void GetListBox(const FileClass& store, const QString& key, Listbox& list);
void SetListbox(FileClass& store, const QString& key, const Listbox& list);

// The rows and the selected one. Getting adds the rows to those that the popup has.
void GetPopupMenu(const FileClass& store, const QString& key, PopupMenu& popup);
void SetPopupMenu(FileClass& store, const QString& key, const PopupMenu& popup);

// The bounds, unless they start off the screen. Setting no window removes the key.
void GetWindow(const FileClass& store, const QString& key, QWidget& window);
void SetWindow(FileClass& store, const QString& key, const QWidget* window);

} // namespace quillory
