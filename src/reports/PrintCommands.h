// Page Setup and the ways to print, with their questions and dialogs. Each dialog belongs to `window`.
#pragma once

#include "reports/ReportCatalog.h"

class QWidget;

namespace quillory::PrintCommands {

void PageSetup(DocumentHost& host, QWidget* window);

void PrintReport(DocumentHost& host, const ReportChoice& report, QWidget* window);
void PrintCheckedReports(DocumentHost& host, QWidget* window);

// Asks which of the two is meant.
void PrintMenuAction(DocumentHost& host, const std::optional<ReportChoice>& selected, QWidget* window);

} // namespace quillory::PrintCommands
