// The roster page: the team's and the league's name, and the players.
#pragma once

#include "grids/DatabaseListbox.h"
#include "toolkit/Holder.h"

namespace quillory {

class AutoButton;

class ccRoster : public Holder {
    Q_OBJECT

public:
    explicit ccRoster(DocumentHost& host);

    QLineEdit* efTeamName;
    QLineEdit* efLeagueName;
    AutoButton* cAddPlayer;
    AutoButton* cRemovePlayer;
    AutoButton* bEditCols;
    DatabaseListbox* lbRoster;

    void Initialize();
    void SaveRosterPrefs();

    // Adds a player, and opens the new row for typing.
    void AddPlayer();
    void RemovePlayerAction();

    // Every column of the selected players.
    RecordSet SelectedRecordSet() const;

signals:
    // A player has been changed or removed.
    void PlayersChanged();

private:
    void BindMenus();

    DocumentHost& m_host;
};

} // namespace quillory
