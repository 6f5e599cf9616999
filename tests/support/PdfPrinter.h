// Confirms the printing dialogs in the user's place, and reads back what was printed.
#pragma once

#include "toolkit/print/Printer.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace quillory {

// Plugged in for as long as it lives.
class PdfPrinter {
    Q_DISABLE_COPY_MOVE(PdfPrinter)

public:
    PdfPrinter()
    {
        const auto dialog = [this](QPrinter& printer, QWidget*) {
            printer.setOutputFileName(path);
            return choose(printer);
        };
        m_previous = SetPrintDialogs({dialog, dialog});
    }
    ~PdfPrinter() { SetPrintDialogs(m_previous); }

    QTemporaryDir folder;
    QString path = folder.filePath("Printed.pdf");

    // What the user does in either dialog; false cancels.
    std::function<bool(QPrinter&)> choose = [](QPrinter&) { return true; };

    // The words of each page, with single blanks between them.
    QStringList Pages() const
    {
        QProcess reader;
        reader.start("pdftotext", {"-layout", path, "-"});
        reader.waitForFinished();
        QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
        pages.removeLast();
        for (QString& page : pages)
            page = page.simplified();
        return pages;
    }

private:
    PrintDialogs m_previous;
};

} // namespace quillory
