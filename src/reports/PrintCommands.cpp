#include "reports/PrintCommands.h"

#include "model/db/Variables.h"
#include "model/util/MessageBoxes.h"
#include "reports/ReportPrinter.h"
#include "toolkit/print/Printer.h"

#include <QFileInfo>
#include <QWidget>

namespace quillory::PrintCommands {

using namespace DatabaseGlobals;
using QuilloryGlobals::MsgBoxZk;

namespace {

constexpr auto kPageSetupVariable = "User Printer Settings";
constexpr qsizetype kBase64LineLength = 76;

QPageLayout StoredPageSetup(Database& db)
{
    return PageSetupFromText(QByteArray::fromBase64(GetVariable(db, kPageSetupVariable).toLatin1()));
}

void StorePageSetup(Database& db, const QPageLayout& setup)
{
    const QString encoded = QString::fromLatin1(PageSetupText(setup).toBase64());
    QStringList lines;
    for (qsizetype at = 0; at < encoded.size(); at += kBase64LineLength)
        lines << encoded.mid(at, kBase64LineLength);
    SetVariable(db, kPageSetupVariable, lines.join(u'\n'));
}

} // namespace

void PageSetup(DocumentHost& host, QWidget* window)
{
    if (const std::optional<QPageLayout> setup = AskPageSetup(StoredPageSetup(host.quilloryDB()), window)) {
        StorePageSetup(host.quilloryDB(), *setup);
        host.SetSaved(false);
    }
}

void PrintReport(DocumentHost& host, const ReportChoice& report, QWidget* window)
{
    RunPrintJob(StoredPageSetup(host.quilloryDB()), report.report.Name, window,
                [&](PrintJob& job) { ReportPrinter(host, job, window).PrintReport(report); });
}

void PrintCheckedReports(DocumentHost& host, QWidget* window)
{
    RunPrintJob(StoredPageSetup(host.quilloryDB()), QFileInfo(host.theFile()).completeBaseName(), window,
                [&](PrintJob& job) { ReportPrinter(host, job, window).PrintCheckedReports(); });
}

void PrintMenuAction(DocumentHost& host, const std::optional<ReportChoice>& selected, QWidget* window)
{
    const Answer answer =
        selected ? MsgBoxZk("Do you want to Print All Checked Reports or just the Selected Report?", window,
                            MessageKind::Custom,
                            "\"All Checked Reports\" includes associated Sub Reports; \"Selected Report\" is "
                            "printed regardless of Checked state.",
                            "All Checked Reports,Cancel,Selected Report")
                 : MsgBoxZk("All Checked Reports will be printed.", window, MessageKind::Custom,
                            "This includes all associated Sub Reports.", "Continue,Cancel");
    if (answer == Answer::Action)
        PrintCheckedReports(host, window);
    else if (answer == Answer::Alternate && selected)
        PrintReport(host, *selected, window);
}

} // namespace quillory::PrintCommands
