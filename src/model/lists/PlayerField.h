// Adding a built-in column to the roster of an older document.
#pragma once

#include "platform/Database.h"

namespace quillory::QuilloryGlobals {

// Adds a column, given as it follows ADD COLUMN, to table Players and to the roster list. A column of the
// user's with the same name is renamed "usr" + name first, and the user is told.
void AddPlayerField(Database& db, const QString& definition, int fieldOrder);

} // namespace quillory::QuilloryGlobals
