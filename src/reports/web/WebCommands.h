// The reports page's commands for how the site looks. `window` is any widget of the document's window.
#pragma once

#include "model/DocumentHost.h"
#include "reports/StoredReports.h"

class QWidget;

namespace quillory {

// Shows the page that publishing would write for the entry that the report remembers, or a Link's address.
void PreviewReport(DocumentHost& host, const StoredReport& report, QWidget* window);

void ModifyStylesAction(DocumentHost& host, QWidget* window);
void EditTemplates(DocumentHost& host, QWidget* window);

// Asks, and then gives the document the program's own template and style sheet.
void RestoreSupportFiles(DocumentHost& host, QWidget* window);

} // namespace quillory
