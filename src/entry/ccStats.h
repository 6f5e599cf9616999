// The statistics page: one game's rows in two lists, and the sets of columns that they show.
#pragma once

#include "grids/DatabaseListbox.h"
#include "toolkit/Holder.h"

#include <array>

namespace quillory {

class AutoButton;
class Label;
class PaneSplitter;
class placardButton;

class ccStats : public Holder {
    Q_OBJECT

public:
    explicit ccStats(DocumentHost& host);

    Label* stStatHeading1;
    DatabaseListbox* lbStats1;
    Label* stStatHeading2;
    DatabaseListbox* lbStats2;
    PaneSplitter* SplitterStats;
    placardButton* cSetButton;
    AutoButton* bAddBatStats;
    AutoButton* bAddPitchStats;

    // A new document gets its first set of columns, "Default".
    void Initialize(bool isNewDocument);
    void SavePrefs();

    // Without a game both lists are empty, and stay so.
    void ShowGame(std::optional<RowId> game);
    void UpdateLists();
    void UpdateColumns(); // after a list's definition or a table's columns have changed

    // Where the user is in both lists, and back there, once the game they showed is shown again.
    void NotePlaces();
    void ReturnToNotedPlaces();

    void GoToSet(bool forward);
    void GoToPreviousSet() { GoToSet(false); }

private:
    std::array<DatabaseListbox*, 2> Lists() const { return {lbStats1, lbStats2}; }
    void SetUpList(int index);
    void SetUpSplitter();
    void LockLeadingColumns();
    void PinNames();
    void PlaceFirstHeading();
    void RenumberRows(DatabaseListbox& list);
    void DisplayOrderWarning();

    void ShowSetMenu();
    void CreateSet(const QString& proposedName);
    void ChooseSet(const QString& name);

    DocumentHost& m_host;
    std::array<DatabaseListbox::Place, 2> m_noted;
};

} // namespace quillory
