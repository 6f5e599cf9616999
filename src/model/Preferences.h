// The user's preferences, as opposed to a document's variables.
#pragma once

#include "model/kvstore/FileClass.h"

namespace quillory {

namespace Globals {

// Empty and without a file until the application puts the store of the preferences file here.
FileClass& SystemPrefs();

// The key under which documents are encrypted. It is never shown.
QString DocumentKey();

} // namespace Globals

namespace QuilloryGlobals {

// The folder that file dialogs start in: the one last recorded if it still exists, else Documents.
QString DefaultDirectory();

// Records the folder in memory; an empty path forgets it.
void DefaultDirectorySet(const QString& folder);

} // namespace QuilloryGlobals

} // namespace quillory
