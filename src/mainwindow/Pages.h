// The seven pages of a document window, and the wires between them.
#pragma once

#include "model/DocumentHost.h"
#include "toolkit/Holder.h"

#include <memory>

namespace quillory {

class EntryPages;
class PreferencesPage;
class SelectListbox;
class ccAddReport;
class ccFTP;
class ccImport;
class ccReports;
class wMainWin;

inline constexpr QSize kPageSize(900, 554);

// The pages know nothing of each other; what one needs of another is connected here. The panel owns them.
//
// The data-entry pages are built with the window. Each of the others is built when it is first needed: when
// it is shown, when the window's menus are first looked at (some of its items belong to these pages), or
// before the document is saved. A page built late looks and reads the document as it would have at the start.
class Pages {
    Q_DISABLE_COPY_MOVE(Pages)

public:
    // Builds the data-entry pages at their design size.
    Pages(wMainWin& window, PagePanel& panel);
    ~Pages();

    // Once the window has its bounds and the controls have opened: the pages read the document.
    void Initialize();

    // Gives a new document, whose window is showing, its default reports and a first player.
    void FillNewDocument();

    // Before the page is shown.
    void Prepare(Panel panel);

    // The user has asked for this page, which is now in front or was so already.
    void Visit(Panel panel);

    // The page's first list that shows takes the keyboard, as it does whenever its page comes to the front;
    // without one, nothing has the keyboard.
    void FocusMainList(Panel panel);

    // The grid of the page in front that has the keyboard or had it last, unless it is folded away, else the
    // page's first list that shows if that is a grid. Null for a page without such grids, and while the
    // keyboard is in a control that takes typing.
    SelectListbox* WorkingGrid() const;

    // The pages write their settings into the document, which is about to be saved.
    void SavePrefs();

private:
    Holder& Page(Panel panel) const { return *m_panel.Page(static_cast<int>(panel)); }
    QList<QWidget*> Lists(Panel panel) const; // those that the page has built
    QWidget* ShownList(Panel panel) const;

    // Each builds its page if it is not there yet.
    ccReports& Reports();
    ccAddReport& ReportEditor();
    PreferencesPage& Preferences();
    ccImport& Import();
    ccFTP& Ftp();

    // The pages whose menu items the window's menus may show.
    void BuildMenuPages();

    wMainWin& m_window;
    PagePanel& m_panel;
    bool m_initialized = false;

    std::unique_ptr<EntryPages> m_entry;
    ccReports* m_reports = nullptr;
    ccAddReport* m_editor = nullptr;
    PreferencesPage* m_preferences = nullptr;
    ccImport* m_import = nullptr;
    ccFTP* m_ftp = nullptr;
    std::optional<Panel> m_justBuilt; // built for this visit, so it has just read the document
    std::unique_ptr<QObject> m_foldWatch;
};

} // namespace quillory
