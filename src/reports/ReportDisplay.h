// The right side of the reports page: one report, as a table under its chooser or as a text.
#pragma once

#include "reports/ReportCatalog.h"
#include "toolkit/ColumnWidths.h"
#include "toolkit/Holder.h"

#include <functional>

namespace quillory {

class DBpopupClass;
class Label;
class Listbox;
class PaneSplitter;
class ReportListboxClass;
class TextArea;

class ReportDisplay : public QObject {
    Q_OBJECT

public:
    // Adds its controls to the page, to the right of the splitter.
    ReportDisplay(DocumentHost& host, Holder& page, PaneSplitter& splitter);

    Label* const stReportName;
    DBpopupClass* const dbmenu;
    ReportListboxClass* const lbReport;
    TextArea* const efReport;

    // Shows the report afresh, for the entry that it remembers; or no report.
    void LoadReport(const std::optional<StoredReport>& report);
    const std::optional<ReportChoice>& Shown() const { return m_shown; }
    bool ShowsTable() const { return m_shown && !m_shown->report.Type.IsText(); }

    // These store the widths that they arrive at, and do nothing without a table.
    void AutoFitColumnWidths(const QString& mode);
    void ConvertColumnWidths(const QString& mode); // "Percentage" or "Relative"

private:
    void LoadTextAreaReport();
    void LoadPopupMenu();
    void ShowChosenEntry(); // by the user: remembered in the report
    void ShowEntry();
    void StoreText();
    void ShowControls();
    // A change of mode gives hidden fields that mode too.
    void ChangeColumnWidths(const std::function<void(Listbox&)>& change,
                            std::optional<ColumnWidth::Unit> mode = std::nullopt);

    DocumentHost& m_host;
    Holder& m_page;
    PaneSplitter& m_splitter;
    std::optional<ReportChoice> m_shown;
};

} // namespace quillory
