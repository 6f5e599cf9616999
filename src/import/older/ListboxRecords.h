// Whole lists in a key/value store, in the two forms that version 2 used.
#pragma once

#include "grids/EditListbox.h"
#include "model/kvstore/FileClass.h"

namespace quillory {

// What SetListbox() stores, and the cells' tags. Getting is meant for a list without rows, and throws Error
// for a size that the store cannot hold.
void SetListbox_CT(FileClass& store, const QString& name, const Listbox& list);
void GetListbox_CT(const FileClass& store, const QString& name, Listbox& list);

// The columns with their headings and editing properties, and no rows.
void SetEditListboxShell(FileClass& store, const QString& name, const EditListbox& grid);
void GetEditListboxShell(const FileClass& store, const QString& name, EditListbox& grid);

} // namespace quillory
