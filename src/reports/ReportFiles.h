// The commands that write reports to files and read them back, with their dialogs. Each dialog belongs to
// `window`.
#pragma once

#include "reports/ReportCatalog.h"

#include <functional>

namespace quillory::ReportFiles {

// Saves what a report shows, in the form that the chosen name's ending asks for. `table` is the one on
// display; `webPage` is called only when the report's web page is wanted.
void SaveReportAsAction(const ReportChoice& shown, const ReportTable& table,
                        const std::function<QString()>& webPage, QObject* window);

// Saves the definitions of `reports`. The file is named after the one that is shown.
void ExportReportsDialog(Database& db, const ReportChoice& shown, const QList<RowId>& reports,
                         QObject* window);

// Both return whether the document's reports have changed.
bool ImportReportsDialog(Database& db, QObject* window);
bool RestoreDefaultReports(DocumentHost& host, QObject* window);

} // namespace quillory::ReportFiles
