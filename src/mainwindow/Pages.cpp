#include "mainwindow/Pages.h"

#include "entry/EntryPages.h"
#include "ftppage/ccFTP.h"
#include "grids/SelectListbox.h"
#include "import/ImportFile.h"
#include "import/ccImport.h"
#include "mainwindow/PreferencesPage.h"
#include "mainwindow/wMainWin.h"
#include "platform/Command.h"
#include "platform/UserInterface.h"
#include "reporteditor/ccAddReport.h"
#include "reports/ccReports.h"
#include "reports/web/WebSite.h"
#include "toolkit/MenuDispatch.h"

#include <QApplication>

#include <array>

namespace quillory {
namespace {

constexpr Frame kWholePage = {0, 0, kPageSize.width(), kPageSize.height()};

// By page: the lists that may have the keyboard, in the order in which they take it. The first of them that
// shows, and is enabled, has it when its page comes to the front, and when a splitter folds away the one that
// has it; while none shows, nothing has it. Otherwise the keyboard would go to the next control that takes
// it, which may be a button that Space then presses, or stay with a list that is folded out of sight, whose
// cells typing changes.
constexpr std::array<std::array<const char*, 3>, 7> kPageLists = {{
    {"lbRoster"},
    {"lbGames", "lbStats1", "lbStats2"},
    {"lbReportsList", "lbFields", "lbReport"},
    {"lbReportFields"},
    {"lbVariables"},
    {"lbImport"},
    {"FileList"},
}};

// Calls back when a watched widget that holds the keyboard is hidden, before the keyboard moves on by itself.
class FoldWatch : public QObject {
public:
    explicit FoldWatch(std::function<void(QWidget&)> folded) : m_folded(std::move(folded)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            auto& widget = static_cast<QWidget&>(*watched);
            const QWidget* focus = QApplication::focusWidget();
            if (focus && (focus == &widget || widget.isAncestorOf(focus)))
                m_folded(widget);
        }
        return false;
    }

private:
    std::function<void(QWidget&)> m_folded;
};

} // namespace

Pages::Pages(wMainWin& window, PagePanel& panel)
    : m_window(window), m_panel(panel), m_foldWatch(std::make_unique<FoldWatch>([this](QWidget& list) {
          // A page that goes to the back hides its lists too; the one in front then takes the keyboard.
          const Panel front = m_window.CurrentPanel();
          if (m_window.isVisible() && Page(front).isAncestorOf(&list))
              FocusMainList(front);
      }))
{
    while (panel.PageCount() <= static_cast<int>(Panel::Ftp))
        panel.AddPage();

    m_entry = std::make_unique<EntryPages>(window, Page(Panel::Roster), Page(Panel::Games));
    BindMenusOnDemand(&panel, [this] { BuildMenuPages(); });
}

Pages::~Pages() = default;

void Pages::Initialize()
{
    m_entry->Initialize();
    if (m_reports)
        m_reports->Initialize();
    if (m_preferences)
        m_preferences->Load();
    if (m_ftp)
        m_ftp->Initialize();
    m_initialized = true;
}

void Pages::FillNewDocument()
{
    Reports().ImportReport(m_window.sport().DefaultReports());
    m_entry->cclRoster->AddPlayer();
}

void Pages::Prepare(Panel panel)
{
    const auto build = [&](auto* page, auto& (Pages::*builder)()) {
        if (!page && m_initialized)
            m_justBuilt = panel;
        (this->*builder)();
    };
    switch (panel) {
    case Panel::Reports:
        build(m_reports, &Pages::Reports);
        break;
    case Panel::ReportEditor:
        build(m_editor, &Pages::ReportEditor);
        break;
    case Panel::Preferences:
        build(m_preferences, &Pages::Preferences);
        break;
    case Panel::Import:
        build(m_import, &Pages::Import);
        break;
    case Panel::Ftp:
        build(m_ftp, &Pages::Ftp);
        break;
    case Panel::Games:
        m_entry->Games();
        break;
    case Panel::Roster:
        break;
    }
}

void Pages::Visit(Panel panel)
{
    if (std::exchange(m_justBuilt, std::nullopt) == panel)
        return;
    // Another page may have changed a variable, as the reports page does with a filter that fails.
    if (panel == Panel::Preferences)
        Preferences().Load();
    else if (panel == Panel::Reports)
        Reports().LoadReport();
}

QList<QWidget*> Pages::Lists(Panel panel) const
{
    QList<QWidget*> lists;
    for (const char* name : kPageLists.at(static_cast<size_t>(panel))) {
        if (QWidget* list = name ? Page(panel).findChild<QWidget*>(name) : nullptr)
            lists << list;
    }
    return lists;
}

QWidget* Pages::ShownList(Panel panel) const
{
    for (QWidget* list : Lists(panel)) {
        if (IsShown(*list) && list->isEnabled())
            return list;
    }
    return nullptr;
}

void Pages::FocusMainList(Panel panel)
{
    for (QWidget* list : Lists(panel))
        list->installEventFilter(m_foldWatch.get()); // once for each, however often it is asked
    if (QWidget* list = ShownList(panel))
        list->setFocus(Qt::OtherFocusReason);
    else if (QWidget* focus = m_window.focusWidget())
        focus->clearFocus();
}

SelectListbox* Pages::WorkingGrid() const
{
    const QWidget* focus = m_window.focusWidget();
    if (focus && focus->testAttribute(Qt::WA_InputMethodEnabled))
        return nullptr; // a field, whose typing no grid should take, or a grid, which answers for itself

    const Panel panel = m_window.CurrentPanel();
    for (QWidget* widget = Page(panel).focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto* grid = qobject_cast<SelectListbox*>(widget)) {
            if (IsShown(*grid))
                return grid;
            break;
        }
    }
    return qobject_cast<SelectListbox*>(ShownList(panel));
}

void Pages::SavePrefs()
{
    // A page that has never been built may still have settings to write, such as its splitters' places.
    BuildMenuPages();
    Preferences().SavePrefs();
    m_entry->SavePrefs();
    m_reports->SaveReportPrefs();
    m_ftp->SavePrefs();
}

ccReports& Pages::Reports()
{
    if (m_reports)
        return *m_reports;

    m_reports = Page(Panel::Reports).AddLate<ccReports>("cclReports", kWholePage, Lock::All, m_window);
    Page(Panel::Reports).OpenLate();
    ConnectGuarded(
        m_reports, &ccReports::EditReportRequested, m_reports,
        [this](std::optional<RowId> report, int fieldRow) { ReportEditor().EditReport(report, fieldRow); });
    if (m_initialized)
        m_reports->Initialize();
    return *m_reports;
}

ccAddReport& Pages::ReportEditor()
{
    if (m_editor)
        return *m_editor;

    Reports();
    m_editor = Page(Panel::ReportEditor)
                   .AddLate<ccAddReport>("cclModifyReports", {0, 1, 850, 553}, Lock::TopBottom, m_window);
    Page(Panel::ReportEditor).OpenLate();
    ConnectGuarded(m_editor, &ccAddReport::Entered, m_editor, [this] { m_window.ManageToolbar(true); });
    ConnectGuarded(m_editor, &ccAddReport::Left, m_editor, [this] {
        m_window.ManageToolbar(false);
        m_reports->RefreshReportList();
    });
    BindMenu(m_editor, "editReportSave", [editor = m_editor] { editor->SaveReportAndReturn(); });
    BindMenu(m_editor, "editReportCancel", [editor = m_editor] { editor->CleanUp(); });
    return *m_editor;
}

PreferencesPage& Pages::Preferences()
{
    if (m_preferences)
        return *m_preferences;

    m_preferences =
        Page(Panel::Preferences).AddLate<PreferencesPage>("cclPreferences", kWholePage, Lock::All, m_window);
    Page(Panel::Preferences).OpenLate();
    QObject::connect(m_preferences, &PreferencesPage::UseArrowsChanged, m_preferences,
                     [this](bool useArrows) { m_entry->SetUseArrows(useArrows); });
    // A reports page that is built later reads the height for itself.
    QObject::connect(m_preferences, &PreferencesPage::ReportRowHeightChanged, m_preferences,
                     [this](int height) {
                         if (m_reports)
                             m_reports->SetRowHeight(height);
                     });
    if (m_initialized)
        m_preferences->Load();
    return *m_preferences;
}

ccImport& Pages::Import()
{
    if (m_import)
        return *m_import;

    // Every list of a large book is filled anew after an import, and that does not yield.
    const auto refresh = [this] {
        const Busy busy;
        m_entry->UpdateLists();
        Visit(m_window.CurrentPanel());
    };
    const auto importFile = [this, refresh] { ImportFile(m_window, m_window, refresh); };

    Holder& page = Page(Panel::Import);
    auto* button =
        page.AddLate<BevelButton>("bbImport", {20, 16, 170, 24}, Lock::None, "Import Quillory File...");
    m_import = page.AddLate<ccImport>("cclImport", {0, 48, 900, 506}, Lock::All, m_window);
    page.OpenLate();
    ConnectCommand(button, &BevelButton::clicked, button, importFile);
    ConnectGuarded(m_import, &ccImport::Imported, m_import, refresh);
    BindMenu(button, "FileImportFile", importFile);
    return *m_import;
}

ccFTP& Pages::Ftp()
{
    if (m_ftp)
        return *m_ftp;

    const auto writeSite = [this](const QString& folder) {
        return CreateAllWebReports(m_window, folder, &m_window);
    };
    m_ftp = Page(Panel::Ftp).AddLate<ccFTP>("cclFTP", kWholePage, Lock::All, m_window, writeSite);
    Page(Panel::Ftp).OpenLate();
    if (m_initialized)
        m_ftp->Initialize();
    return *m_ftp;
}

void Pages::BuildMenuPages()
{
    Reports();
    Import();
    Ftp();
}

} // namespace quillory
