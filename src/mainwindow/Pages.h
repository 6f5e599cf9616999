// The seven pages of a document window, and the wires between them.
#pragma once

#include "model/DocumentHost.h"
#include "toolkit/Holder.h"

#include <memory>

namespace quillory {

class EntryPages;
class PreferencesPage;
class SelectListbox;
class ccFTP;
class ccReports;
class wMainWin;

inline constexpr QSize kPageSize(900, 554);

// The pages know nothing of each other; what one needs of another is connected here. The panel owns them.
class Pages {
    Q_DISABLE_COPY_MOVE(Pages)

public:
    // Builds the pages at their design size.
    Pages(wMainWin& window, PagePanel& panel);
    ~Pages();

    // Once the window has its bounds and the controls have opened: the pages read the document.
    void Initialize();

    // Gives a new document, whose window is showing, its default reports and a first player.
    void FillNewDocument();

    // The user has asked for this page, which is now in front or was so already.
    void Visit(Panel panel);

    // The page's main list takes the keyboard, as it does whenever its page comes to the front.
    void FocusMainList(Panel panel);

    // The grid of the page in front that has the keyboard or had it last, else the page's main list if that
    // is a grid. Null for a page without grids, and while the keyboard is in a control that takes typing.
    SelectListbox* WorkingGrid() const;

    // The pages write their settings into the document, which is about to be saved.
    void SavePrefs();

private:
    Holder& Page(Panel panel) const { return *m_panel.Page(static_cast<int>(panel)); }

    void AddReports();
    void AddReportEditor();
    void AddPreferences();
    void AddImport();
    void AddFtp();

    wMainWin& m_window;
    PagePanel& m_panel;

    std::unique_ptr<EntryPages> m_entry;
    ccReports* m_reports = nullptr;
    PreferencesPage* m_preferences = nullptr;
    ccFTP* m_ftp = nullptr;
};

} // namespace quillory
