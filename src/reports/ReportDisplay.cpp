#include "reports/ReportDisplay.h"

#include "grids/DBpopupClass.h"
#include "platform/Command.h"
#include "render/ReportListboxClass.h"
#include "toolkit/Controls.h"
#include "toolkit/ListboxGlobals.h"
#include "widgets/PaneSplitter.h"

#include <QScopeGuard>
#include <QSignalBlocker>

#include <algorithm>

namespace quillory {
namespace {

constexpr Frame kReportFrame = {257, 40, 572, 425};

} // namespace

ReportDisplay::ReportDisplay(DocumentHost& host, Holder& page, PaneSplitter& splitter)
    : QObject(&page),
      stReportName(
          page.Add<Label>("stReportName", {258, 16, 571, 20}, Lock::LeftRight, "Report", Qt::AlignHCenter)),
      dbmenu(page.Add<DBpopupClass>("dbmenu", {257, 16, 200, 20}, Lock::None)),
      lbReport(page.Add<ReportListboxClass>("lbReport", kReportFrame, Lock::All, host.quilloryDB())),
      efReport(page.Add<TextArea>("efReport", kReportFrame, Lock::All)),
      m_host(host),
      m_page(page),
      m_splitter(splitter)
{
    dbmenu->setFont(SmallFont());
    ConnectCommand(dbmenu, &PopupMenu::Change, this, &ReportDisplay::ShowChosenEntry);
    ConnectGuarded(efReport, &TextArea::textChanged, this, &ReportDisplay::StoreText);
    connect(lbReport, &ReportListboxClass::ReportChanged, this, [this] { m_host.SetSaved(false); });
}

void ReportDisplay::LoadReport(const std::optional<StoredReport>& report)
{
    m_shown = report ? std::optional(ReportChoice{*report}) : std::nullopt;
    stReportName->SetFittedText(report ? report->Name : "Select a Report");
    lbReport->ShowNothing();
    dbmenu->DeleteAllRows();
    ShowControls();

    if (!report)
        return;
    if (report->Type.IsText())
        LoadTextAreaReport();
    else if (report->Type.HasChooser())
        LoadPopupMenu();
    else
        lbReport->ShowReport(report->ID, 0);
}

void ReportDisplay::LoadTextAreaReport()
{
    // The area has its own line ends, which must not replace the stored ones before anything is typed.
    const QSignalBlocker untouched(efReport);
    efReport->setPlainText(m_shown->report.sqlSelect);
}

void ReportDisplay::LoadPopupMenu()
{
    const StoredReport report = m_shown->report;
    const QList<ChooserEntry> entries = ChooserEntries(m_host, report.Type.kind, &m_page);

    std::vector<Value> values;
    for (const ChooserEntry& entry : entries)
        values.insert(values.end(), {entry.id, entry.text});
    dbmenu->PopulatePopup(RecordSet({{"ID"}, {"Text"}}, std::move(values)), report.Name);

    if (entries.isEmpty()) {
        lbReport->ShowWithoutRows(report.ID);
        return;
    }
    // Coming back to the entry that the report remembers is no choice, and leaves the document as it was.
    const QSignalBlocker remembered(dbmenu);
    dbmenu->SetListIndex(ChooserRow(entries, report.Type.chooserRow));
    ShowEntry();
}

void ReportDisplay::ShowChosenEntry()
{
    const int row = dbmenu->ListIndex();
    if (!m_shown || row < 0)
        return;

    m_shown->report.Type.chooserRow = row;
    StoredReports::SetType(m_host.quilloryDB(), m_shown->report.ID, m_shown->report.Type);
    m_host.SetSaved(false);
    ShowEntry();
}

void ReportDisplay::ShowEntry()
{
    const int row = dbmenu->ListIndex();
    m_shown->chooserRow = row;
    m_shown->entry = ChooserEntry{dbmenu->id[row], dbmenu->Text()};
    lbReport->ShowReport(m_shown->report.ID, m_shown->idx());
}

void ReportDisplay::StoreText()
{
    if (!m_shown || !m_shown->report.Type.IsText())
        return;
    m_shown->report.sqlSelect = efReport->Text();
    StoredReports::SetText(m_host.quilloryDB(), m_shown->report.ID, m_shown->report.sqlSelect);
    m_host.SetSaved(false);
}

// The splitter does the showing, since it knows whether there is room, and would else undo the hiding.
void ReportDisplay::ShowControls()
{
    const std::pair<QWidget*, bool> wanted[] = {{lbReport, ShowsTable()},
                                                {efReport, m_shown && !ShowsTable()},
                                                {dbmenu, m_shown && m_shown->report.Type.HasChooser()}};
    for (const auto& [control, visible] : wanted) {
        m_splitter.setAttachedControlNormallyVisible(control, visible);
        if (!visible)
            control->hide();
    }
    m_splitter.behave();
}

void ReportDisplay::AutoFitColumnWidths(const QString& mode)
{
    ChangeColumnWidths([&](Listbox& list) { ListboxGlobals::FitColumnsToText(list, mode); });
}

void ReportDisplay::ConvertColumnWidths(const QString& mode)
{
    const bool percentage = mode == u"Percentage";
    ChangeColumnWidths(percentage ? ListboxGlobals::SetPercentageWidths : ListboxGlobals::SetRelativeWidths,
                       percentage ? ColumnWidth::Unit::Percent : ColumnWidth::Unit::Share);
}

void ReportDisplay::ChangeColumnWidths(const std::function<void(Listbox&)>& change,
                                       std::optional<ColumnWidth::Unit> mode)
{
    if (!ShowsTable())
        return;

    // The change goes by pixels. In a table that the splitter has squeezed, columns would round to nothing.
    Control& table = *ControlOf(lbReport);
    const auto restore = qScopeGuard([&table, width = table.Width()] { table.SetWidth(width); });
    table.SetWidth(std::max(table.Width(), kReportFrame.width));

    change(*lbReport);
    lbReport->UpdateColWidths(mode);
    m_host.SetSaved(false);
}

} // namespace quillory
