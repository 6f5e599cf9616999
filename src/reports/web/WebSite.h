// Publishes the checked reports as a folder of linked web pages.
#pragma once

#include "model/DocumentHost.h"

class QObject;

namespace quillory {

// Writes a page for each checked report, or for each of its players or games; other files of the folder stay.
// Pages that cannot be made are named in one message, over `window`, after the others have been written.
// Returns whether the site is complete.
[[nodiscard]] bool CreateAllWebReports(DocumentHost& host, const QString& folder, QObject* window);

// The same as the user's command: asks for the folder, remembers it, and shows it if the preferences say so.
void BuildWebsite(DocumentHost& host, QObject* window);

} // namespace quillory
