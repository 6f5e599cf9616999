// The two menu bars, as tables. Whoever owns a command binds its handler to the item's name.
#pragma once

#include "toolkit/MenuBar.h"

namespace quillory {

const MenuTable& MenuBarMain();

// What a document window offers while a report is being edited in it.
const MenuTable& MenuEditReport();

} // namespace quillory
