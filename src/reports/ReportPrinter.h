// Lays reports out on the sheets of one print job, in the look that the document gives them.
#pragma once

#include "render/PrintListbox.h"
#include "render/ZkPrintTextArea.h"
#include "reports/ReportCatalog.h"

#include <QSet>

namespace quillory {

class ReportPrinter {
public:
    // A report that cannot run is named in a message over `window`, once, and left out.
    ReportPrinter(DocumentHost& host, PrintJob& job, QObject* window);

    // From the top of a new sheet, with the reports that are grouped below it.
    void PrintReport(const ReportChoice& leader);

    // Each checked report, for every entry of its chooser.
    void PrintCheckedReports();

private:
    enum class Role { Leader, Follower };

    void ApplyStyleSheet();
    void Print(const ReportChoice& choice, Role role);
    void PrintTable(const ReportChoice& choice, Role role);
    void PrintText(const StoredReport& report, Role role);

    Database& m_db;
    PrintJob& m_job;
    QObject* m_window;
    ReportCatalog m_catalog;
    StyledText m_header;
    StyledText m_footer;
    bool m_showTitle;
    bool m_showDate;
    bool m_showPageNumbers;
    PrintListbox m_tables;
    ZkPrintTextArea m_texts;
    QSet<RowId> m_failed;
};

} // namespace quillory
