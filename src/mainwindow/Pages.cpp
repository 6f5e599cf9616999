#include "mainwindow/Pages.h"

#include "entry/EntryPages.h"
#include "ftppage/ccFTP.h"
#include "grids/SelectListbox.h"
#include "import/ImportFile.h"
#include "import/ccImport.h"
#include "mainwindow/PreferencesPage.h"
#include "mainwindow/wMainWin.h"
#include "platform/Command.h"
#include "reporteditor/ccAddReport.h"
#include "reports/ccReports.h"
#include "reports/web/WebSite.h"
#include "toolkit/MenuDispatch.h"

#include <array>

namespace quillory {
namespace {

constexpr Frame kWholePage = {0, 0, kPageSize.width(), kPageSize.height()};

// By page: the list that has the keyboard when its page comes to the front. Without it the keyboard would go
// to the next control that takes it, which may be a button that Space then presses.
constexpr std::array kMainLists = {"lbRoster",    "lbGames",  "lbReportsList", "lbReportFields",
                                   "lbVariables", "lbImport", "FileList"};

} // namespace

Pages::Pages(wMainWin& window, PagePanel& panel) : m_window(window), m_panel(panel)
{
    while (panel.PageCount() <= static_cast<int>(Panel::Ftp))
        panel.AddPage();

    m_entry = std::make_unique<EntryPages>(window, Page(Panel::Roster), Page(Panel::Games));
    AddReports();
    AddReportEditor();
    AddPreferences();
    AddImport();
    AddFtp();
}

Pages::~Pages() = default;

void Pages::Initialize()
{
    m_entry->Initialize();
    m_reports->Initialize();
    m_preferences->Load();
    m_ftp->Initialize();
}

void Pages::FillNewDocument()
{
    m_reports->ImportReport(m_window.sport().DefaultReports());
    m_entry->cclRoster->AddPlayer();
}

void Pages::Visit(Panel panel)
{
    // Another page may have changed a variable, as the reports page does with a filter that fails.
    if (panel == Panel::Preferences)
        m_preferences->Load();
    else if (panel == Panel::Reports)
        m_reports->LoadReport();
}

void Pages::FocusMainList(Panel panel)
{
    const auto index = static_cast<size_t>(panel);
    if (index < kMainLists.size()) {
        if (auto* list = Page(panel).findChild<QWidget*>(kMainLists[index]))
            list->setFocus(Qt::OtherFocusReason);
    }
}

SelectListbox* Pages::WorkingGrid() const
{
    const QWidget* focus = m_window.focusWidget();
    if (focus && focus->testAttribute(Qt::WA_InputMethodEnabled))
        return nullptr; // a field, whose typing no grid should take, or a grid, which answers for itself

    const Panel panel = m_window.CurrentPanel();
    for (QWidget* widget = Page(panel).focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto* grid = qobject_cast<SelectListbox*>(widget))
            return grid;
    }
    const auto index = static_cast<size_t>(panel);
    return index < kMainLists.size() ? Page(panel).findChild<SelectListbox*>(kMainLists[index]) : nullptr;
}

void Pages::SavePrefs()
{
    m_preferences->SavePrefs();
    m_entry->SavePrefs();
    m_reports->SaveReportPrefs();
    m_ftp->SavePrefs();
}

void Pages::AddReports()
{
    m_reports = Page(Panel::Reports).Add<ccReports>("cclReports", kWholePage, Lock::All, m_window);
}

void Pages::AddReportEditor()
{
    auto* editor = Page(Panel::ReportEditor)
                       .Add<ccAddReport>("cclModifyReports", {0, 1, 850, 553}, Lock::TopBottom, m_window);
    ConnectGuarded(m_reports, &ccReports::EditReportRequested, editor, &ccAddReport::EditReport);
    ConnectGuarded(editor, &ccAddReport::Entered, editor, [this] { m_window.ManageToolbar(true); });
    ConnectGuarded(editor, &ccAddReport::Left, editor, [this] {
        m_window.ManageToolbar(false);
        m_reports->RefreshReportList();
    });
    BindMenu(editor, "editReportSave", [editor] { editor->SaveReportAndReturn(); });
    BindMenu(editor, "editReportCancel", [editor] { editor->CleanUp(); });
}

void Pages::AddPreferences()
{
    m_preferences =
        Page(Panel::Preferences).Add<PreferencesPage>("cclPreferences", kWholePage, Lock::All, m_window);
    QObject::connect(m_preferences, &PreferencesPage::UseArrowsChanged, m_preferences,
                     [this](bool useArrows) { m_entry->SetUseArrows(useArrows); });
    QObject::connect(m_preferences, &PreferencesPage::ReportRowHeightChanged, m_reports,
                     &ccReports::SetRowHeight);
}

void Pages::AddImport()
{
    const auto refresh = [this] {
        m_entry->UpdateLists();
        Visit(m_window.CurrentPanel());
    };
    const auto importFile = [this, refresh] { ImportFile(m_window, m_window, refresh); };

    Holder& page = Page(Panel::Import);
    auto* button =
        page.Add<BevelButton>("bbImport", {20, 16, 170, 24}, Lock::None, "Import Quillory File...");
    auto* files = page.Add<ccImport>("cclImport", {0, 48, 900, 506}, Lock::All, m_window);
    ConnectCommand(button, &BevelButton::clicked, button, importFile);
    ConnectGuarded(files, &ccImport::Imported, files, refresh);
    BindMenu(button, "FileImportFile", importFile);
}

void Pages::AddFtp()
{
    const auto writeSite = [this](const QString& folder) {
        return CreateAllWebReports(m_window, folder, &m_window);
    };
    m_ftp = Page(Panel::Ftp).Add<ccFTP>("cclFTP", kWholePage, Lock::All, m_window, writeSite);
}

} // namespace quillory
