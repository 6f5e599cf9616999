#include "reports/ReportCatalog.h"

#include <algorithm>

namespace quillory {

ReportTable ReportChoice::Table(Database& db) const
{
    if (report.Type.HasChooser() && !entry)
        return ReportTable::WithoutRows(db, report.ID);
    return ReportTable::Run(db, report.ID, idx());
}

ReportCatalog::ReportCatalog(DocumentHost& host, QObject* window)
    : m_host(host), m_window(window), m_reports(StoredReports::Load(host.quilloryDB()))
{
}

const QList<ChooserEntry>& ReportCatalog::Entries(ReportKind kind)
{
    if (!m_entries.contains(kind))
        m_entries.emplace(kind, ChooserEntries(m_host, kind, m_window));
    return m_entries.at(kind);
}

ReportChoice ReportCatalog::Remembered(const StoredReport& report)
{
    return At(report, ChooserRow(Entries(report.Type.kind), report.Type.chooserRow));
}

QList<ReportChoice> ReportCatalog::EveryChoice(const StoredReport& report)
{
    if (!report.Type.HasChooser())
        return {{report}};

    QList<ReportChoice> choices;
    for (int row = 0; row < Entries(report.Type.kind).size(); ++row)
        choices << At(report, row);
    return choices;
}

QList<ReportChoice> ReportCatalog::Followers(const ReportChoice& leader)
{
    const QList<StoredReport>& reports = m_reports;
    QList<ReportChoice> followers;
    auto report = std::ranges::find(reports, leader.report.ID, &StoredReport::ID);
    while (report != reports.end() && report->groupWithNext && ++report != reports.end()) {
        const ReportChoice sameRow = At(*report, leader.chooserRow);
        followers << (sameRow.entry ? sameRow : Remembered(*report));
    }
    return followers;
}

ReportChoice ReportCatalog::At(const StoredReport& report, int chooserRow)
{
    const QList<ChooserEntry>& entries = Entries(report.Type.kind);
    if (chooserRow < 0 || chooserRow >= entries.size())
        return {report};
    return {report, chooserRow, entries[chooserRow]};
}

} // namespace quillory
