#include "entry/EntryPages.h"

#include "model/DocumentHost.h"
#include "model/db/Variables.h"
#include "widgets/PaneSplitter.h"

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr auto kSplitterPosition = "SplitterGames";

} // namespace

EntryPages::EntryPages(DocumentHost& host, Holder& rosterPage, Holder& gamesPage) : m_host(host)
{
    cclRoster = rosterPage.Add<ccRoster>("cclRoster", {0, 0, 900, 554}, Lock::All, host);
    cclGames =
        gamesPage.Add<ccGames>("cclGames", {20, 0, 314, 554}, Lock::Left | Lock::TopBottom, host, *cclRoster);
    SplitterGames = gamesPage.Add<ccPaneSplitter>("SplitterGames", {334, 0, 10, 554}, Lock::TopBottom);
    cclStats = gamesPage.Add<ccStats>("cclStats", {344, 0, 536, 554}, Lock::All, host);

    ConnectGuarded(cclGames, &ccGames::GameSelected, cclStats, &ccStats::ShowGame);
    QObject::connect(cclGames, &ccGames::GameEntered, cclStats->lbStats1, qOverload<>(&QWidget::setFocus));
    ConnectGuarded(cclRoster, &ccRoster::PlayersChanged, cclStats, &ccStats::UpdateLists);
    ConnectGuarded(cclRoster->lbRoster, &DatabaseListbox::StructureChanged, cclStats,
                   &ccStats::UpdateColumns);

    SplitterGames->MinLimitOffset = SplitterGames->MaxLimitOffset = 200;
    ConnectGuarded(SplitterGames, &PaneSplitter::Opened, SplitterGames, [this] {
        SplitterGames->attach(cclGames);
        SplitterGames->attach(cclStats);
        SplitterGames->setHandleType(3);
        SplitterGames->handleCount = 1;
    });
}

void EntryPages::Initialize()
{
    Database& db = m_host.quilloryDB();
    cclRoster->Initialize();
    cclGames->Initialize();
    cclStats->Initialize();
    SetUseArrows(GetVariableBool(db, "Use Arrow Keys", false));
    SplitterGames->setPosition(GetVariableInt(db, kSplitterPosition, SplitterGames->position()));
}

void EntryPages::SavePrefs()
{
    cclRoster->SaveRosterPrefs();
    cclGames->SaveGamePrefs();
    cclStats->SavePrefs();
    SetVariableInt(m_host.quilloryDB(), kSplitterPosition, SplitterGames->position());
}

void EntryPages::SetUseArrows(bool useArrows)
{
    for (DatabaseListbox* list :
         {cclRoster->lbRoster, cclGames->lbGames, cclStats->lbStats1, cclStats->lbStats2})
        list->UseArrows = useArrows;
}

void EntryPages::UpdateLists()
{
    cclRoster->lbRoster->UpdateList();
    cclGames->lbGames->UpdateList(); // and with it the statistics
}

} // namespace quillory
