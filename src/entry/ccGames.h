// The games page. Its selection decides which game the statistics page shows.
#pragma once

#include "grids/DatabaseListbox.h"
#include "toolkit/Holder.h"

namespace quillory {

class AutoButton;
class BevelButton;
class ccRoster;

class ccGames : public Holder {
    Q_OBJECT

public:
    // The players that are selected in the roster are those to add to games.
    ccGames(DocumentHost& host, const ccRoster& roster);

    AutoButton* cAddGame;
    AutoButton* cRemoveGame;
    BevelButton* bEditGame;
    AutoButton* bEditCols;
    DatabaseListbox* lbGames;

    void Initialize();
    void SaveGamePrefs();

    // With the game dialog preference on, the dialog follows; its Cancel takes the game back.
    void AddGame();
    void EditGame_Action();
    void RemoveGameAction();

signals:
    // The game whose statistics are to be shown afresh: the first selected one.
    void GameSelected(std::optional<quillory::RowId> game);
    // A new game has been through its dialog; what the user types next is its statistics.
    void GameEntered();
    // A game is about to be added, and it is shown while its dialog waits; its Cancel takes the game back,
    // and the lists that showed it go back to where the user was in them.
    void AddingGame();
    void GameTakenBack();

private:
    void BindMenus();
    void FollowSelection();
    void ShowChangedGame(RowId game);
    bool EditGame(RowId game); // whether the user pressed OK
    void DuplicateGame();
    void AddPlayersToGames();
    void RenumberGamesAction();

    DocumentHost& m_host;
    const ccRoster& m_roster;
};

} // namespace quillory
