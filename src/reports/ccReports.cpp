#include "reports/ccReports.h"

#include "grids/DBpopupClass.h"
#include "model/db/Variables.h"
#include "model/util/MessageBoxes.h"
#include "platform/Command.h"
#include "render/ReportListboxClass.h"
#include "reports/ExchangeText.h"
#include "reports/PrintCommands.h"
#include "reports/ReportDisplay.h"
#include "reports/ReportFieldList.h"
#include "reports/ReportFiles.h"
#include "reports/web/WebCommands.h"
#include "reports/web/WebPages.h"
#include "reports/web/WebSite.h"
#include "toolkit/Controls.h"
#include "toolkit/ListFilling.h"
#include "toolkit/MenuDispatch.h"
#include "widgets/AutoButton.h"
#include "widgets/PaneSplitter.h"

namespace quillory {

using namespace DatabaseGlobals;
using QuilloryGlobals::MsgBoxZk;

namespace {

constexpr auto kWidthModeVariable = "Report Column Widths Mode";

} // namespace

ccReports::ccReports(DocumentHost& host) : Holder({850, 502}), m_host(host), m_db(host.quilloryDB())
{
    using enum Lock;
    using Icon = AutoButton::Type;
    auto* cAddReport =
        Add<AutoButton>("cAddReport", {20, 16, 23, 20}, Left, Icon::Add, "Create a new report");
    auto* cRemoveReport =
        Add<AutoButton>("cRemoveReport", {43, 16, 23, 20}, None, Icon::Remove, "Remove the selected report");
    auto* bbReportActions = Add<BevelButton>("bbReportActions", {70, 16, 80, 20}, None, "Reports ▾");
    lbReportsList = Add<Listbox>("lbReportsList", {20, 40, 225, 250}, None,
                                 QStringList{"ID", "Show", "Name", "Type", "groupWithNext"});
    ssReportsHorz = Add<PaneSplitter>("ssReportsHorz", {20, 291, 225, 11}, None);
    lbFields = Add<ReportFieldList>("lbFields", {20, 302, 225, 163}, Left | TopBottom, host);
    ssReportsVert = Add<PaneSplitter>("ssReportsVert", {246, 14, 10, 451}, TopBottom);
    m_display = new ReportDisplay(host, *this, *ssReportsVert);

    AddButton("bSaveAs", {258, 477, 76, 22}, Bottom, "Save As...", &ccReports::SaveReportAsAction, true);
    AddButton("bCreateWebReport", {340, 477, 110, 22}, Bottom, "Build Website...", &ccReports::BuildWebsite,
              false);
    AddButton("bPrintAll", {507, 477, 76, 22}, Right | Bottom, "Print All", &ccReports::PrintCheckedReports,
              false);
    AddButton("bPrint", {589, 477, 76, 22}, Right | Bottom, "Print...", &ccReports::PrintSelectedReport,
              true);
    AddButton("bPreview", {671, 477, 76, 22}, Right | Bottom, "Preview...", &ccReports::PreviewReport, true);
    AddButton("bStyles", {753, 477, 76, 22}, Right | Bottom, "Styles...", &ccReports::ModifyStylesAction,
              false);
    m_needReport << cRemoveReport;

    // Save As... and Build Website... follow the report, and the others the page's right edge.
    constexpr int kSpacing = 6;
    const Control& last = *ControlOf(findChild<QWidget*>("bStyles"));
    const int rightMargin = Width() - last.Left() - last.Width();
    QList<QWidget*> buttons;
    for (const char* name : {"bSaveAs", "bCreateWebReport", "bPrintAll", "bPrint", "bPreview", "bStyles"})
        buttons << findChild<QWidget*>(name);
    KeepInRow(buttons, kSpacing, rightMargin);
    KeepInRow({bbReportActions, m_display->dbmenu, m_display->stReportName}, kSpacing, rightMargin);
    // The report list can fold away beneath the splitter, but the buttons above it stay.
    ssReportsHorz->MinLimit = ControlOf(cAddReport)->Top() + ControlOf(cAddReport)->Height();

    ConnectCommand(cAddReport, &AutoButton::clicked, this, &ccReports::AddReport);
    ConnectCommand(cRemoveReport, &AutoButton::clicked, this, &ccReports::DeleteReport);
    ConnectCommand(bbReportActions, &BevelButton::pressed, this,
                   [=, this] { ShowActionMenu(bbReportActions); });
    ConnectGuarded(lbFields, &ReportFieldList::FieldsChanged, this,
                   [this] { m_display->LoadReport(StoredReports::Find(m_db, Shown().report.ID)); });
    ConnectCommand(lbFields, &Listbox::DoubleClick, this,
                   [this](int row, int) { emit EditReportRequested(SelectedReport(), row); });

    SetUpReportList();
    SetUpSplitters();
    BindMenus();
}

void ccReports::AddButton(const QString& name, Frame frame, Locks locks, const QString& caption,
                          void (ccReports::*command)(), bool needsReport)
{
    auto* button = Add<BevelButton>(name, frame, locks, caption);
    ConnectCommand(button, &BevelButton::clicked, this, command);
    if (needsReport)
        m_needReport << button;
}

void ccReports::SetUpReportList()
{
    SetUpReportPageList(*lbReportsList);
    ConnectGuarded(lbReportsList, &Listbox::Change, this, &ccReports::ShowSelectedReport);
    ConnectCommand(lbReportsList, &Listbox::DoubleClick, this, &ccReports::EditReport);
    ConnectCommand(lbReportsList, &Listbox::CellAction, this, [this](int row, int column) {
        const QList<RowId> reports = IdsOfRows(*lbReportsList, SpreadCheck(*lbReportsList, row, column));
        StoredReports::SetShown(m_db, reports, lbReportsList->CellCheck(row, column));
        m_host.SetSaved(false);
    });
    ConnectCommand(lbReportsList, &Listbox::DropObject, this, [this] {
        StoredReports::Reorder(m_db, IdsOfAllRows(*lbReportsList));
        m_host.SetSaved(false);
    });
}

void ccReports::SetUpSplitters()
{
    for (PaneSplitter* splitter : {ssReportsHorz, ssReportsVert}) {
        connect(splitter, &PaneSplitter::Opened, this, [splitter] {
            splitter->setHandleType(3);
            splitter->handleCount = 1;
            splitter->attachNearbyControls();
        });
    }
    connect(ssReportsVert, &PaneSplitter::Opened, this, [this] {
        ssReportsVert->setAttachedControlShouldResize(m_display->dbmenu, false);
        for (const char* button : {"bSaveAs", "bCreateWebReport"})
            ssReportsVert->attach(findChild<QWidget*>(button));
        // The bar runs down beside the buttons above the report list, so it rests beyond them or folds the
        // list away.
        ssReportsVert->setMinLimitOffset(*ControlOf(findChild<QWidget*>("bbReportActions")));
        // On the other side it leaves room for the chooser, which keeps its width, or folds the report away.
        const Control& chooser = *ControlOf(m_display->dbmenu);
        ssReportsVert->setMaxLimitOffset(
            std::max(ssReportsVert->MaxLimitOffset,
                     chooser.Left() + chooser.Width() - ControlOf(ssReportsVert)->Left()));
    });
}

void ccReports::BindMenus()
{
    const auto always = [this](const char* item, auto command) {
        BindMenu(this, item, [=, this] { std::invoke(command, this); }).EnabledWhen([] { return true; });
    };
    const auto withReport = [this](const char* item, auto command) {
        BindMenu(this, item, [=, this] { std::invoke(command, this); }).EnabledWhen([this] {
            return m_display->Shown().has_value();
        });
    };

    always("FilePrint", &ccReports::PrintMenuAction);
    always("tbPrint", &ccReports::PrintMenuAction);
    always("FilePageSetup", [this](auto) { PrintCommands::PageSetup(m_host, this); });
    always("ReportsAddReport", &ccReports::AddReport);
    always("ReportsImport", &ccReports::ImportReportsDialog);
    always("ReportsRestoreDefaultReports", &ccReports::RestoreDefaultReports);
    always("ReportsRestoreTemplates", [this](auto) { RestoreSupportFiles(m_host, this); });
    always("ReportsEditTemplates", [this](auto) { EditTemplates(m_host, this); });
    always("ChangeColumnWidthModeAll", [this](auto) { ChangeColumnWidthMode(true); });
    always("ReportsAutoFitColumnWidths", [this](auto) {
        m_display->AutoFitColumnWidths(GetVariable(m_db, kWidthModeVariable, "Relative"));
    });
    always("WebReportsCreateAll", [this](auto) {
        m_host.GoToPanel(Panel::Reports);
        BuildWebsite();
    });

    withReport("ReportsEditReport", &ccReports::EditReport);
    withReport("ReportsDeleteReport", &ccReports::DeleteReport);
    withReport("ReportsDuplicateReport", &ccReports::DuplicateReport);
    withReport("ReportsExport", &ccReports::ExportReportsDialog);
    withReport("ReportsSaveAs", &ccReports::SaveReportAsAction);
    withReport("WebReportsPreview", &ccReports::PreviewReport);
    withReport("FieldsCheckAll", [this](auto) { lbFields->CheckAll(true); });
    withReport("FieldsUncheckAll", [this](auto) { lbFields->CheckAll(false); });
    withReport("FieldsToggleSelected", [this](auto) { lbFields->ToggleSelected(); });
    withReport("ChangeColumnWidthModeSelected", [this](auto) { ChangeColumnWidthMode(false); });
}

void ccReports::ShowActionMenu(QWidget* button)
{
    constexpr int kImportRow = 2;
    constexpr std::array kCommands = {&ccReports::EditReport, &ccReports::DuplicateReport,
                                      &ccReports::ImportReportsDialog, &ccReports::ExportReportsDialog};
    const std::optional<int> row = PopUpMenu({{"Edit"}, {"Duplicate"}, {"Import..."}, {"Export..."}}, button,
                                             button->mapToGlobal(QPoint(0, button->height())));
    if (!row)
        return;
    if (row != kImportRow && !m_display->Shown())
        MsgBoxZk("A report must be slected before calling this action.", this);
    else
        (this->*kCommands[*row])();
}

void ccReports::Initialize()
{
    SetRowHeight(StoredReports::RowHeight(m_db));
    LoadReportList();
    for (PaneSplitter* splitter : {ssReportsVert, ssReportsHorz})
        splitter->setPosition(GetVariableInt(m_db, splitter->objectName(), splitter->position()));
    LoadReport();
}

void ccReports::SaveReportPrefs()
{
    for (PaneSplitter* splitter : {ssReportsVert, ssReportsHorz})
        SetVariableInt(m_db, splitter->objectName(), splitter->position());
}

void ccReports::SetRowHeight(int height)
{
    m_display->lbReport->SetRowHeight(height);
}

void ccReports::LoadReportList()
{
    PopulateList(*lbReportsList, m_db.Query("SELECT ID, Show, Name, Type, groupWithNext FROM Lists "
                                            "WHERE Type > -1 ORDER BY listOrder, ID"));
}

void ccReports::RefreshReportList()
{
    const int row = lbReportsList->ListIndex();
    LoadReportList();
    lbReportsList->SetListIndex(row);
}

std::optional<RowId> ccReports::SelectedReport() const
{
    const int row = lbReportsList->ListIndex();
    return row < 0 ? std::nullopt : std::optional(IdsOfRows(*lbReportsList, {row}).first());
}

// For the commands that are enabled only while there is one.
const ReportChoice& ccReports::Shown() const
{
    return m_display->Shown().value();
}

void ccReports::ShowSelectedReport()
{
    if (!m_display->Shown() || SelectedReport() != Shown().report.ID)
        LoadReport();
}

void ccReports::LoadReport()
{
    const std::optional<RowId> id = SelectedReport();
    const std::optional<StoredReport> report = id ? StoredReports::Find(m_db, *id) : std::nullopt;
    for (QWidget* control : std::as_const(m_needReport))
        control->setEnabled(report.has_value());
    lbFields->LoadReportFields(report && !report->Type.IsText() ? id : std::nullopt);
    m_display->LoadReport(report);
}

// A command can come from another page, on which the data have changed since the report was shown.
void ccReports::CatchUp()
{
    if (m_host.CurrentPanel() != Panel::Reports)
        LoadReport();
}

void ccReports::ReportsChanged()
{
    m_host.SetSaved(false);
    LoadReportList();
}

void ccReports::AddReport()
{
    emit EditReportRequested(std::nullopt, -1);
}

void ccReports::EditReport()
{
    if (const std::optional<RowId> report = SelectedReport())
        emit EditReportRequested(report, -1);
}

void ccReports::DeleteReport()
{
    if (!m_host.ConfirmDelete("Report(s)"))
        return;
    StoredReports::Remove(m_db, IdsOfRows(*lbReportsList, lbReportsList->SelectedRows()));
    ReportsChanged();
}

void ccReports::DuplicateReport()
{
    const RowId copy = StoredReports::Duplicate(m_db, Shown().report.ID);
    ReportsChanged();
    lbReportsList->SetListIndex(static_cast<int>(IdsOfAllRows(*lbReportsList).indexOf(copy)));
}

void ccReports::ImportReport(const QString& exchangeText)
{
    ExchangeText::Import(m_db, exchangeText);
    ReportsChanged();
}

void ccReports::ImportReportsDialog()
{
    if (ReportFiles::ImportReportsDialog(m_db, this))
        ReportsChanged();
}

void ccReports::ExportReportsDialog()
{
    ReportFiles::ExportReportsDialog(m_db, Shown(), IdsOfRows(*lbReportsList, lbReportsList->SelectedRows()),
                                     this);
}

void ccReports::RestoreDefaultReports()
{
    if (ReportFiles::RestoreDefaultReports(m_host, this))
        ReportsChanged();
}

void ccReports::SaveReportAsAction()
{
    CatchUp();
    const auto webPage = [this] {
        ReportCatalog catalog(m_host, this);
        return WebPages(m_db, catalog).CreateWebReport(Shown());
    };
    ReportFiles::SaveReportAsAction(Shown(), m_display->lbReport->Table(), webPage, this);
}

void ccReports::ChangeColumnWidthMode(bool all)
{
    const Answer answer = MsgBoxZk(
        "Select an option for how the Report Column Widths behave", this, MessageKind::Custom,
        "Percentage: Each column width is independent and can grow or shrink on its own. Horizonal Scrollbar "
        "becomes visible. \nRelative: If column i gets bigger, column i+1 gets smaller by the same amount. "
        "Columns fit viewable report area.",
        "Percentage (%), Don't Change, Relative (*)");
    if (answer == Answer::Cancel)
        return;

    // The widths that count are those on the screen, so each report is shown in turn.
    const QString mode = answer == Answer::Action ? "Percentage" : "Relative";
    const int selected = lbReportsList->ListIndex();
    for (int row = 0; row < lbReportsList->ListCount(); ++row) {
        if (all || row == selected) {
            lbReportsList->SetListIndex(row);
            m_display->ConvertColumnWidths(mode);
        }
    }
    lbReportsList->SetListIndex(selected);
    SetVariable(m_db, kWidthModeVariable, mode);
    m_host.SetSaved(false);
}

void ccReports::PrintSelectedReport()
{
    PrintCommands::PrintReport(m_host, Shown(), this);
}

void ccReports::PrintCheckedReports()
{
    PrintCommands::PrintCheckedReports(m_host, this);
}

void ccReports::PrintMenuAction()
{
    CatchUp();
    PrintCommands::PrintMenuAction(m_host, m_display->Shown(), this);
}

void ccReports::BuildWebsite()
{
    quillory::BuildWebsite(m_host, this);
}

void ccReports::PreviewReport()
{
    quillory::PreviewReport(m_host, Shown().report, this);
}

void ccReports::ModifyStylesAction()
{
    quillory::ModifyStylesAction(m_host, this);
}

} // namespace quillory
