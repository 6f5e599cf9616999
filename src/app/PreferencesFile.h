// Opens the user's preferences file.
#pragma once

namespace quillory {

// Reads the file afresh into Globals::SystemPrefs(). A failure is said, and the store stays as it was.
void OpenApp();

} // namespace quillory
