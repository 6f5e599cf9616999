// Query results in lists and popup menus.
#pragma once

#include "platform/Database.h"
#include "toolkit/Listbox.h"
#include "toolkit/PopupMenu.h"

namespace quillory::DatabaseGlobals {

// A column per field, headed by its name; a boolean field gives check boxes.
void PopulateList(Listbox& list, const RecordSet& records);

// A table's columns without its key, under "Name" and "Type".
void PopulateListFromSchema(Listbox& list, const QList<ColumnSchema>& schema);

// A row per record with the first field's text. Of exactly two fields, the second one's text is its tag.
void PopulatePopupMenu(PopupMenu& popup, const RecordSet& records);

} // namespace quillory::DatabaseGlobals
