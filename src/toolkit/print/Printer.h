// The page setup, the two printing dialogs, and sending a recorded job to the printer.
#pragma once

#include "toolkit/print/PrintJob.h"

#include <QByteArray>
#include <QPageLayout>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace quillory {

// A page setup as a document keeps it: paper, orientation and margins, and nothing about any printer. An
// empty or damaged text reads as the default setup.
QByteArray PageSetupText(const QPageLayout& setup);
QPageLayout PageSetupFromText(const QByteArray& text);

// Nothing when the user cancels.
std::optional<QPageLayout> AskPageSetup(const QPageLayout& setup, QWidget* parent);

// Shows the print dialog, lets `record` fill a job for the paper chosen there, and prints the job: the page
// range and the copies apply to it as a whole, and a job without sheets prints nothing. Returns false when
// the user cancels. Throws Error when the printer fails, or when its queue does not take the job.
bool RunPrintJob(const QPageLayout& setup, const QString& jobName, QWidget* parent,
                 const std::function<void(PrintJob&)>& record);

// Each dialog sets the printer up and returns whether it was confirmed. Tests put their own in.
struct PrintDialogs {
    std::function<bool(QPrinter&, QWidget*)> pageSetup;
    std::function<bool(QPrinter&, QWidget*)> print;
};

// Returns those that were in before.
PrintDialogs SetPrintDialogs(PrintDialogs dialogs);

} // namespace quillory
