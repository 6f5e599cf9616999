// The three data-entry pages of a window, placed and connected to each other.
#pragma once

#include "entry/ccGames.h"
#include "entry/ccRoster.h"
#include "entry/ccStats.h"

namespace quillory {

// The games page, with its statistics, is built when it is first asked for or when its window's menus are
// first looked at, and then reads the document as it would have at the start.
class EntryPages {
    Q_DISABLE_COPY_MOVE(EntryPages)

public:
    // The two holders are still at their design size, 900 x 554. They own the pages.
    EntryPages(DocumentHost& host, Holder& rosterPage, Holder& gamesPage);

    ccRoster* cclRoster;

    // Each builds the games page if it is not there yet.
    ccGames& Games();
    PaneSplitter& Splitter();
    ccStats& Stats();

    // Once the holders have opened.
    void Initialize();

    // Before the document is saved.
    void SavePrefs();

    void SetUseArrows(bool useArrows);

    // After rows have been written behind the lists' backs, as by an import.
    void UpdateLists();

private:
    void BuildGamesPage();
    void InitializeGamesPage();

    DocumentHost& m_host;
    Holder& m_gamesPage;
    ccGames* m_games = nullptr;
    PaneSplitter* m_splitter = nullptr;
    ccStats* m_stats = nullptr;
    bool m_initialized = false;
    bool m_isNewDocument = false;
    bool m_useArrows = false;
};

} // namespace quillory
