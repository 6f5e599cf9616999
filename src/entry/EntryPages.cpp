#include "entry/EntryPages.h"

#include "model/DocumentHost.h"
#include "model/db/Variables.h"
#include "platform/Command.h"
#include "toolkit/MenuDispatch.h"
#include "widgets/PaneSplitter.h"

#include <QFileInfo>

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr auto kSplitterPosition = "SplitterGames";

} // namespace

EntryPages::EntryPages(DocumentHost& host, Holder& rosterPage, Holder& gamesPage)
    : m_host(host), m_gamesPage(gamesPage)
{
    cclRoster = rosterPage.Add<ccRoster>("cclRoster", {0, 0, 900, 554}, Lock::All, host);
    // Some of the menus' items belong to the games page.
    BindMenusOnDemand(&gamesPage, [this] { Games(); });
}

ccGames& EntryPages::Games()
{
    BuildGamesPage();
    return *m_games;
}

PaneSplitter& EntryPages::Splitter()
{
    BuildGamesPage();
    return *m_splitter;
}

ccStats& EntryPages::Stats()
{
    BuildGamesPage();
    return *m_stats;
}

void EntryPages::BuildGamesPage()
{
    if (m_games)
        return;

    m_games = m_gamesPage.AddLate<ccGames>("cclGames", {20, 0, 314, 554}, Lock::Left | Lock::TopBottom,
                                           m_host, *cclRoster);
    m_splitter = m_gamesPage.AddLate<ccPaneSplitter>("SplitterGames", {334, 0, 10, 554}, Lock::TopBottom);
    m_stats = m_gamesPage.AddLate<ccStats>("cclStats", {344, 0, 536, 554}, Lock::All, m_host);

    ConnectGuarded(m_games, &ccGames::GameSelected, m_stats, &ccStats::ShowGame);
    QObject::connect(m_games, &ccGames::GameEntered, m_stats->lbStats1,
                     [list = m_stats->lbStats1] { FocusIfShown(*list); });
    ConnectGuarded(m_games, &ccGames::AddingGame, m_stats, &ccStats::NotePlaces);
    ConnectGuarded(m_games, &ccGames::GameTakenBack, m_stats, &ccStats::ReturnToNotedPlaces);
    ConnectGuarded(cclRoster, &ccRoster::PlayersChanged, m_stats, &ccStats::UpdateLists);
    ConnectGuarded(cclRoster->lbRoster, &DatabaseListbox::StructureChanged, m_stats, &ccStats::UpdateColumns);

    m_splitter->MinLimitOffset = m_splitter->MaxLimitOffset = 200;
    ConnectGuarded(m_splitter, &PaneSplitter::Opened, m_splitter, [this] {
        m_splitter->attach(m_games);
        m_splitter->attach(m_stats);
        m_splitter->setHandleType(3);
        m_splitter->handleCount = 1;
    });
    m_gamesPage.OpenLate();
    if (m_initialized)
        InitializeGamesPage();
}

void EntryPages::Initialize()
{
    // Decided now, while an opened document's file is sure to be there: the games page may come much later.
    m_isNewDocument = !QFileInfo::exists(m_host.theFile());
    cclRoster->Initialize();
    if (m_games)
        InitializeGamesPage();
    SetUseArrows(GetVariableBool(m_host.quilloryDB(), "Use Arrow Keys", false));
    m_initialized = true;
}

void EntryPages::InitializeGamesPage()
{
    m_games->Initialize();
    m_stats->Initialize(m_isNewDocument);
    SetUseArrows(m_useArrows);
    m_splitter->setPosition(GetVariableInt(m_host.quilloryDB(), kSplitterPosition, m_splitter->position()));
}

void EntryPages::SavePrefs()
{
    // Its settings are written even if it has never been shown, as its splitter's place.
    BuildGamesPage();
    cclRoster->SaveRosterPrefs();
    m_games->SaveGamePrefs();
    m_stats->SavePrefs();
    SetVariableInt(m_host.quilloryDB(), kSplitterPosition, m_splitter->position());
}

void EntryPages::SetUseArrows(bool useArrows)
{
    m_useArrows = useArrows;
    cclRoster->lbRoster->UseArrows = useArrows;
    if (m_games) {
        for (DatabaseListbox* list : {m_games->lbGames, m_stats->lbStats1, m_stats->lbStats2})
            list->UseArrows = useArrows;
    }
}

void EntryPages::UpdateLists()
{
    cclRoster->lbRoster->UpdateList();
    if (m_games)
        m_games->lbGames->UpdateList(); // and with it the statistics
}

} // namespace quillory
