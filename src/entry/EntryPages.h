// The three data-entry pages of a window, placed and connected to each other.
#pragma once

#include "entry/ccGames.h"
#include "entry/ccRoster.h"
#include "entry/ccStats.h"

namespace quillory {

class EntryPages {
    Q_DISABLE_COPY_MOVE(EntryPages)

public:
    // The two holders are still at their design size, 900 x 554. They own the pages.
    EntryPages(DocumentHost& host, Holder& rosterPage, Holder& gamesPage);

    ccRoster* cclRoster;
    ccGames* cclGames;
    PaneSplitter* SplitterGames;
    ccStats* cclStats;

    // Once the holders have opened.
    void Initialize();

    // Before the document is saved.
    void SavePrefs();

    void SetUseArrows(bool useArrows);

    // After rows have been written behind the lists' backs, as by an import.
    void UpdateLists();

private:
    DocumentHost& m_host;
};

} // namespace quillory
