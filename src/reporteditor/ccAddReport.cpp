#include "reporteditor/ccAddReport.h"

#include "model/db/Variables.h"
#include "platform/Command.h"
#include "platform/Text.h"
#include "reporteditor/ColumnEditor.h"
#include "reporteditor/FormulaTools.h"
#include "shell/dPromptUserSheet.h"
#include "toolkit/Controls.h"
#include "toolkit/ListFilling.h"
#include "widgets/AutoButton.h"
#include "widgets/PaneSplitter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr auto kAlwaysSaveVariable = "Dont Display Warning for Saving Report";

} // namespace

ccAddReport::ccAddReport(DocumentHost& host) : Holder({850, 499}), m_host(host), m_db(host.quilloryDB())
{
    setFont(SmallFont());
    AddControls();
    ConnectControls();
}

void ccAddReport::AddControls()
{
    using enum Lock;
    using Icon = AutoButton::Type;
    efReportName = Add<QLineEdit>("efReportName", {20, 11, 152, 22}, None);
    efReportName->setFont(SystemFont());
    pmEditReports = Add<PopupMenu>("pmEditReports", {177, 11, 24, 22}, None);
    pmEditReports->setFont(SystemFont());
    cSave = Add<AutoButton>("cSave", {205, 12, 20, 20}, Lock::Left, Icon::Ok, "Save Report");
    cCancel =
        Add<AutoButton>("cCancel", {225, 12, 20, 20}, Lock::Left, Icon::Cancel, "Discard any report changes");

    Add<Label>("stType", {20, 40, 38, 20}, None, "Type:", Qt::AlignLeft, kSmallTextSize);
    puReportType = Add<PopupMenu>("puReportType", {58, 41, 143, 20}, None, ReportKindNames(), 0);
    cbTotals = Add<QCheckBox>("cbTotals", {20, 64, 96, 20}, None, "Show Totals");
    cbGroupWithNext = Add<QCheckBox>("cbGroupWithNext", {126, 64, 122, 20}, None, "Group With Next");
    cbGroupWithNext->setToolTip(
        "Allows consecutive reports to show up on one page when building web files "
        "(e.g. Groups Batting and Pitching on a Boxscore report). Tip: From the Report "
        "List, unselect the next report to eliminate duplicate information.");
    Add<Separator>("Separator1", {20, 93, 224, 1}, None);

    auto* bBuildFromSQL =
        Add<BevelButton>("bBuildFromSQL", {20, 96, 224, 20}, None, "Build Report from SQL Query");
    efSqlSelect = Add<TextArea>("efSqlSelect", {20, 115, 224, 30}, None);
    auto* ssAddReport = Add<PaneSplitter>("ssAddReport", {20, 145, 224, 8}, None);
    stAddon = Add<MultiLineLabel>("stAddon", {20, 156, 224, 24}, None,
                                  "Additional Instructions - One per line\n(e.g. Where, Group By, Having)",
                                  Qt::AlignLeft, 9);
    QPalette grey = stAddon->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        grey.setColor(group, QPalette::WindowText, QColor(0x33, 0x33, 0x33));
    stAddon->setPalette(grey);
    efSqlAddons = Add<TextArea>("efSqlAddons", {20, 181, 224, 83}, None);
    auto* ssAddReport2 = Add<PaneSplitter>("ssAddReport2", {20, 265, 224, 8}, None);

    m_columns = new ColumnEditor(m_db, *this);
    reportStatus = Add<MultiLineLabel>("reportStatus", {256, 463, 569, 33}, Lock::Left | Bottom, QString(),
                                       Qt::AlignLeft, kSmallTextSize);
    SetUpSplitters(*ssAddReport, *ssAddReport2, *bBuildFromSQL);
}

void ccAddReport::SetUpSplitters(PaneSplitter& upper, PaneSplitter& lower, QWidget& buildButton)
{
    // The upper one only folds the stored query away, and is never seen.
    connect(&upper, &PaneSplitter::Opened, this, [this, &upper, &lower, &buildButton] {
        upper.attachNearbyControls();
        for (QWidget* control : QList<QWidget*>{efSqlAddons, m_columns->lbReportFields, &buildButton, &lower})
            upper.attach(control);
        upper.setAttachedControlShouldResize(efSqlAddons, false);
        upper.setAttachedControlShouldResize(stAddon, false); // it would reach down behind efSqlAddons
        upper.setProportion(0);
        upper.hide();
    });
    connect(&lower, &PaneSplitter::Opened, this, [this, &lower] {
        for (QWidget* control : QList<QWidget*>{efSqlAddons, m_columns->lbReportFields, stAddon})
            lower.attach(control);
        // The caption stays whole above the bar, which at most folds the instructions away beneath it.
        lower.setAttachedControlShouldResize(stAddon, false);
        lower.setMinLimit(ControlOf(stAddon)->Top() + ControlOf(stAddon)->Height());
        lower.handleCount = 2;
    });
}

void ccAddReport::ConnectControls()
{
    ConnectGuarded(efReportName, &QLineEdit::textChanged, this, [this](const QString& name) {
        ChangeReport([&](ListClass& report) { report.Name = name; });
    });
    ConnectGuarded(puReportType, &PopupMenu::Change, this, [this] {
        ChangeReport([this](ListClass& report) {
            report.Type = ReportKind{puReportType->ListIndex()};
            AdaptToKind();
        });
    });
    ConnectGuarded(cbTotals, &QCheckBox::toggled, this, [this](bool checked) {
        ChangeReport([&](ListClass& report) { report.usingTotals = checked; });
    });
    ConnectGuarded(cbGroupWithNext, &QCheckBox::toggled, this, [this](bool checked) {
        ChangeReport([&](ListClass& report) { report.groupWithNext = checked ? 1 : 0; });
    });
    ConnectGuarded(efSqlAddons, &TextArea::textChanged, this, [this] {
        ChangeReport([this](ListClass& report) {
            report.sqlAddOns = ReplaceLineEndings(efSqlAddons->Text(), "\r\n");
        });
    });
    connect(m_columns, &ColumnEditor::Modified, this, [this] { SetSaveTo(false); });

    ConnectCommand(cSave, &AutoButton::clicked, this, &ccAddReport::SaveReport);
    ConnectCommand(cCancel, &AutoButton::clicked, this, [this] { EditReportComplete(m_draft->report.ID); });
    ConnectGuarded(pmEditReports, &PopupMenu::Change, this, &ccAddReport::SwitchReport);
}

void ccAddReport::EditReport(std::optional<RowId> id, int fieldRow)
{
    EditReportComplete(id);
    m_columns->lbReportFields->SetListIndex(fieldRow);
    SetSaveTo(m_draft->IsStored());

    emit Entered();
    m_host.GoToPanel(Panel::ReportEditor);
    pmEditReports->setFocus();
}

void ccAddReport::CleanUp()
{
    m_columns->Load(nullptr);
    pmEditReports->DeleteAllRows();
    m_draft.reset();

    // What was saved here has marked the document already; what was not is dropped, and is no change.
    emit Left();
    m_host.GoToPanel(Panel::Reports);
}

void ccAddReport::SaveReportAndReturn()
{
    if (m_draft && SaveReport())
        CleanUp();
}

void ccAddReport::EditReportComplete(std::optional<RowId> id)
{
    m_draft = std::make_unique<ReportDraft>(m_db, id);
    m_columns->Load(m_draft.get());
    PopulateReportsPopup();
    {
        const QScopedValueRollback loading(m_loading, true);
        const ListClass& report = m_draft->report;
        efReportName->setText(report.Name);
        efReportName->setCursorPosition(0);
        puReportType->SetListIndex(static_cast<int>(report.Type));
        cbTotals->setChecked(report.usingTotals);
        cbGroupWithNext->setChecked(report.groupWithNext == 1);
        efSqlSelect->setPlainText(report.sqlSelect);
        efSqlAddons->setPlainText(report.sqlAddOns);
    }
    AdaptToKind();
    SetSaveTo(true);
}

// With the edited report chosen; one that has never been saved has a row of its own at the end.
void ccAddReport::PopulateReportsPopup()
{
    const QScopedValueRollback loading(m_loading, true);
    const QString tag = QString::number(m_draft->report.ID);
    PopulatePopupMenu(*pmEditReports,
                      m_db.Query("SELECT Name, ID FROM Lists WHERE Type > -1 ORDER BY listOrder, ID"));
    if (!m_draft->IsStored())
        pmEditReports->AddRow(m_draft->report.Name, tag);
    pmEditReports->SetListIndex(pmEditReports->findData(tag));
}

void ccAddReport::AdaptToKind()
{
    const ReportKind kind = m_draft->report.Type;
    for (QWidget* control : QList<QWidget*>{cbTotals, m_columns->cAddField, efSqlAddons, stAddon})
        control->setEnabled(HasColumns(kind));
    cbGroupWithNext->setEnabled(kind != ReportKind::Link);
    if (!HasColumns(kind))
        cbTotals->setChecked(false);
    if (kind == ReportKind::Link)
        cbGroupWithNext->setChecked(false);
    m_columns->formulaTools->FillFavoritesList(FavoritesOf(m_db, m_host.sport(), kind));
}

void ccAddReport::ChangeReport(const std::function<void(ListClass&)>& change)
{
    if (m_loading || !m_draft)
        return;
    change(m_draft->report);
    SetSaveTo(false);
}

void ccAddReport::SetSaveTo(bool saved)
{
    cSave->Enable(!saved);
    cCancel->Enable(!saved);
}

bool ccAddReport::SaveReport()
{
    m_columns->UpdateFieldOrders();
    QString refusal;
    const bool ran = Guarded([&] { refusal = m_draft->Save(); });
    ShowStatus(*reportStatus, refusal, false);
    if (!ran || !refusal.isEmpty())
        return false;

    m_host.SetSaved(false);
    m_columns->FieldsWereSorted();
    PopulateReportsPopup();
    SetSaveTo(true);
    return true;
}

void ccAddReport::SwitchReport()
{
    const RowId chosen = pmEditReports->currentData().toLongLong();
    if (m_loading || !m_draft || chosen == m_draft->report.ID)
        return;

    if (cSave->isEnabled() && !SaveBeforeSwitching()) {
        PopulateReportsPopup();
        return;
    }
    EditReportComplete(chosen);
    efReportName->setFocus();
}

bool ccAddReport::SaveBeforeSwitching()
{
    if (!GetVariableBool(m_db, kAlwaysSaveVariable, false)) {
        dPromptUserSheet sheet(this);
        sheet.stMessage->setText(
            "The report has been modified and will now be saved. Would you like to continue?");
        sheet.bAction->setText("Yes");
        sheet.bAlternate->hide();
        sheet.cbDontShowAgain->setText("Always Save. Don't show this dialog again.");
        sheet.cbDontShowAgain->show();
        sheet.exec();
        if (sheet.myAction != dPromptUserSheet::Action::Action)
            return false;
        // The choice is the document's own, and is kept whether the save below is refused or not.
        const bool always = sheet.cbDontShowAgain->isChecked();
        SetVariableBool(m_db, kAlwaysSaveVariable, always);
        if (always)
            m_host.SetSaved(false);
    }
    return SaveReport();
}

} // namespace quillory
