// The reports and chooser entries as they stand at the start of a run over many of them: printing or
// publishing. Each query is made once.
#pragma once

#include "render/ReportTable.h"
#include "reports/Chooser.h"

#include <map>

namespace quillory {

// One report, for one player or game if its kind has a chooser.
struct ReportChoice {
    StoredReport report;
    int chooserRow = -1; // -1 without a chooser, and when the chooser is empty
    std::optional<ChooserEntry> entry = {};

    // What stands for "#idx#" in the statement.
    RowId idx() const { return entry ? entry->id : 0; }

    // Runs the report; with an empty chooser it has no rows. Throws ReportFailed.
    ReportTable Table(Database& db) const;
};

class ReportCatalog {
public:
    // Messages about the chooser's preferences are shown over `window`.
    ReportCatalog(DocumentHost& host, QObject* window);

    const QList<StoredReport>& Reports() const { return m_reports; }
    const QList<ChooserEntry>& Entries(ReportKind kind);

    // The report for the entry that it remembers, as the reports page shows it.
    ReportChoice Remembered(const StoredReport& report);

    // The report for each entry of its chooser, or once if its kind has no chooser.
    QList<ReportChoice> EveryChoice(const StoredReport& report);

    // The reports that are grouped below a leader, checked or not. One with a chooser takes the leader's row,
    // or the one that it remembers if the leader has none or its own chooser is too short.
    QList<ReportChoice> Followers(const ReportChoice& leader);

private:
    ReportChoice At(const StoredReport& report, int chooserRow);

    DocumentHost& m_host;
    QObject* m_window;
    QList<StoredReport> m_reports;
    std::map<ReportKind, QList<ChooserEntry>> m_entries;
};

} // namespace quillory
