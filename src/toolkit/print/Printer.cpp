#include "toolkit/print/Printer.h"

#include "platform/Error.h"
#include "platform/UserInterface.h"
#include "toolkit/print/PrintQueue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>

#include <algorithm>
#include <utility>

namespace quillory {
namespace {

constexpr double kPointsPerInch = 72;

PrintDialogs& Dialogs()
{
    static PrintDialogs dialogs = {[](QPrinter& printer, QWidget* parent) {
                                       return QPageSetupDialog(&printer, parent).exec() == QDialog::Accepted;
                                   },
                                   [](QPrinter& printer, QWidget* parent) {
                                       return QPrintDialog(&printer, parent).exec() == QDialog::Accepted;
                                   }};
    return dialogs;
}

QPageLayout DefaultPageSetup()
{
    const QLocale::Territory territory = QLocale().territory();
    const bool usesLetter =
        territory == QLocale::UnitedStates || territory == QLocale::Canada || territory == QLocale::Mexico;
    return {
        QPageSize(usesLetter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait, {36, 24, 36, 24}};
}

// The sheets in the order in which they leave the printer.
QList<const PrintSheet*> SheetsToSend(const PrintJob& job, const QPrinter& printer)
{
    const QPageRanges ranges =
        printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();

    QList<const PrintSheet*> copy;
    for (int number = 1; number <= job.Sheets().size(); ++number) {
        if (ranges.isEmpty() || ranges.contains(number))
            copy.insert(copy.size(), printer.collateCopies() ? 1 : copies, &job.Sheets()[number - 1]);
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(copy);

    QList<const PrintSheet*> sheets = copy;
    for (int made = 1; printer.collateCopies() && made < copies; ++made)
        sheets += copy;
    return sheets;
}

// The print dialog also hands the range to CUPS, which would apply it again to the sheets already picked.
void KeepRangeFromSpooler(QPrinter& printer)
{
    const auto cupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00); // names and values
    QStringList options = printer.printEngine()->property(cupsOptions).toStringList();
    if (const qsizetype at = options.indexOf("page-ranges"); at >= 0 && at + 1 < options.size()) {
        options.remove(at, 2);
        printer.printEngine()->setProperty(cupsOptions, options);
    }
}

// A printer that is a queue of the print service, not a file.
bool IsQueue(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty() &&
           !printer.printerName().isEmpty();
}

// Qt reports success when the print service turns a job away, so the program asks the service itself.
void RequireTaken(const QPrinter& printer, const std::optional<QString>& refusal)
{
    if (refusal)
        throw Error("The printer '" + printer.printerName() + "' did not take the print job: " + *refusal +
                    (refusal->endsWith(u'.') ? "" : "."));
}

// Painting the sheets of a long job takes as long again as making them, and the progress window stays up
// until the last one is out.
void Send(const PrintJob& job, QPrinter& printer, QWidget* parent)
{
    const QList<const PrintSheet*> sheets = SheetsToSend(job, printer);
    if (sheets.isEmpty())
        return;
    KeepRangeFromSpooler(printer);

    const auto require = [&](bool succeeded) {
        if (!succeeded) {
            const QString target =
                printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
            throw Error("Could not print to '" + target + "'.");
        }
    };

    const std::unique_ptr<Progress> progress =
        User().ShowProgress("Printing Pages: " + printer.docName(), static_cast<int>(sheets.size()), parent);
    QPainter painter;
    require(painter.begin(&printer));
    painter.scale(printer.resolution() / kPointsPerInch, printer.resolution() / kPointsPerInch);
    for (qsizetype at = 0; at < sheets.size(); ++at) {
        require(at == 0 || printer.newPage());
        sheets[at]->Paint(painter);
        progress->Advance();
    }
    require(painter.end() && printer.printerState() != QPrinter::Error);
    if (IsQueue(printer))
        RequireTaken(printer, PrintQueue::JobRefusal());
}

} // namespace

QByteArray PageSetupText(const QPageLayout& setup)
{
    const QSizeF paper = setup.pageSize().size(QPageSize::Point);
    const QMarginsF margins = setup.margins(QPageLayout::Point);
    const QJsonObject object = {
        {"paper", QJsonArray{paper.width(), paper.height()}},
        {"landscape", setup.orientation() == QPageLayout::Landscape},
        {"margins", QJsonArray{margins.left(), margins.top(), margins.right(), margins.bottom()}},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QPageLayout PageSetupFromText(const QByteArray& text)
{
    const QJsonDocument stored = QJsonDocument::fromJson(text);
    const auto number = [&](const QString& key, int index) { return stored[key][index].toDouble(); };
    const QSizeF paper(number("paper", 0), number("paper", 1));
    if (paper.isEmpty())
        return DefaultPageSetup();

    const QPageLayout setup(
        QPageSize(paper, QPageSize::Point),
        stored["landscape"].toBool() ? QPageLayout::Landscape : QPageLayout::Portrait,
        {number("margins", 0), number("margins", 1), number("margins", 2), number("margins", 3)});
    return setup.isValid() && !setup.paintRect().isEmpty() ? setup : DefaultPageSetup();
}

std::optional<QPageLayout> AskPageSetup(const QPageLayout& setup, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(setup);
    if (!Dialogs().pageSetup(printer, parent))
        return {};
    return printer.pageLayout();
}

bool RunPrintJob(const QPageLayout& setup, const QString& jobName, QWidget* parent,
                 const std::function<void(PrintJob&)>& record)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(setup);
    printer.setDocName(jobName);
    if (!Dialogs().print(printer, parent))
        return false;
    if (IsQueue(printer))
        RequireTaken(printer, PrintQueue::Refusal(printer.printerName()));

    PrintJob job(printer.pageLayout());
    record(job);
    Send(job, printer, parent);
    return true;
}

PrintDialogs SetPrintDialogs(PrintDialogs dialogs)
{
    return std::exchange(Dialogs(), std::move(dialogs));
}

} // namespace quillory
