// The reports page: the list of reports, the selected one on display, and the commands that act on them.
#pragma once

#include "reports/ReportCatalog.h"
#include "toolkit/Holder.h"

namespace quillory {

class Listbox;
class PaneSplitter;
class ReportDisplay;
class ReportFieldList;

class ccReports : public Holder {
    Q_OBJECT

public:
    explicit ccReports(DocumentHost& host);

    // Once the page has opened.
    void Initialize();
    void SaveReportPrefs();

    // Leaves no report selected.
    void LoadReportList();
    // Shows the selected report afresh, with the data as they are now.
    void LoadReport();
    // Fills the list anew and keeps the selected row, as after the editor has changed the reports.
    void RefreshReportList();

    void ImportReport(const QString& exchangeText);
    void SetRowHeight(int height);

signals:
    // No report means a new one. `fieldRow` is the field to start with, or -1.
    void EditReportRequested(std::optional<quillory::RowId> report, int fieldRow);

private:
    // A button of the bottom row, and what enables it.
    void AddButton(const QString& name, Frame frame, Locks locks, const QString& caption,
                   void (ccReports::*command)(), bool needsReport);
    void SetUpReportList();
    void SetUpSplitters();
    void BindMenus();
    void ShowActionMenu(QWidget* button);

    std::optional<RowId> SelectedReport() const;
    const ReportChoice& Shown() const;
    void ShowSelectedReport();
    void CatchUp();
    void ReportsChanged();

    void AddReport();
    void EditReport();
    void DeleteReport();
    void DuplicateReport();
    void ImportReportsDialog();
    void ExportReportsDialog();
    void RestoreDefaultReports();
    void SaveReportAsAction();
    void ChangeColumnWidthMode(bool all);
    void PrintSelectedReport();
    void PrintCheckedReports();
    void PrintMenuAction();
    void BuildWebsite();
    void PreviewReport();
    void ModifyStylesAction();

    DocumentHost& m_host;
    Database& m_db;
    Listbox* lbReportsList;
    ReportFieldList* lbFields;
    PaneSplitter* ssReportsHorz;
    PaneSplitter* ssReportsVert;
    ReportDisplay* m_display;
    QList<QWidget*> m_needReport;
};

} // namespace quillory
