// The report editor page: one report at a time, with its settings, its columns, and saving it.
#pragma once

#include "model/DocumentHost.h"
#include "reporteditor/ReportDraft.h"
#include "toolkit/Holder.h"

class QCheckBox;
class QLineEdit;

namespace quillory {

class AutoButton;
class ColumnEditor;
class Label;
class PaneSplitter;
class PopupMenu;
class TextArea;

class ccAddReport : public Holder {
    Q_OBJECT

public:
    explicit ccAddReport(DocumentHost& host);

    // Shows the page with a stored report or a new one. `fieldRow` is the column to select, or -1.
    void EditReport(std::optional<RowId> id, int fieldRow);

    // Goes back to the reports page, without saving and without asking.
    void CleanUp();

    // The same after saving; a report that cannot be saved stays, with the reason.
    void SaveReportAndReturn();

signals:
    // Each comes just before the window changes its page.
    void Entered();
    void Left();

private:
    void AddControls();
    void SetUpSplitters(PaneSplitter& upper, PaneSplitter& lower, QWidget& buildButton);
    void ConnectControls();

    void EditReportComplete(std::optional<RowId> id);
    void PopulateReportsPopup();
    void AdaptToKind();
    void ChangeReport(const std::function<void(ListClass&)>& change);
    void SetSaveTo(bool saved);

    bool SaveReport();
    void SwitchReport();
    bool SaveBeforeSwitching();

    DocumentHost& m_host;
    Database& m_db;
    std::unique_ptr<ReportDraft> m_draft; // while the page is shown
    bool m_loading = false;               // what changes in the controls is not the user's doing

    QLineEdit* efReportName;
    PopupMenu* pmEditReports;
    AutoButton* cSave;
    AutoButton* cCancel;
    PopupMenu* puReportType;
    QCheckBox* cbTotals;
    QCheckBox* cbGroupWithNext;
    TextArea* efSqlSelect;
    Label* stAddon;
    TextArea* efSqlAddons;
    ColumnEditor* m_columns;
    Label* reportStatus;
};

} // namespace quillory
