#include "entry/ccGames.h"

#include "entry/ccRoster.h"
#include "entry/rules/Games.h"
#include "entry/wGameEdit.h"
#include "model/DocumentHost.h"
#include "model/db/Variables.h"
#include "model/lists/ListClass.h"
#include "model/util/MessageBoxes.h"
#include "toolkit/Controls.h"
#include "toolkit/MenuDispatch.h"
#include "widgets/AutoButton.h"

#include <QPointer>

namespace quillory {

using QuilloryGlobals::MsgBoxZk;

ccGames::ccGames(DocumentHost& host, const ccRoster& roster)
    : Holder({314, 554}), m_host(host), m_roster(roster)
{
    cAddGame = Add<AutoButton>("cAddGame", {0, 16, 23, 20}, Lock::None, AutoButton::Type::Add);
    cRemoveGame = Add<AutoButton>("cRemoveGame", {23, 16, 23, 20}, Lock::None, AutoButton::Type::Remove);
    bEditGame = Add<BevelButton>("bEditGame", {52, 16, 44, 20}, Lock::None, "Edit");
    Add<Label>("StaticText1", {100, 12, 190, 22}, Lock::LeftRight, "Games", Qt::AlignHCenter);
    bEditCols = Add<AutoButton>("bEditCols", {297, 21, 16, 16}, Lock::Right, AutoButton::Type::Columns);
    lbGames = Add<DatabaseListbox>("lbGames", {0, 39, 314, 505}, Lock::All);

    cAddGame->setToolTip("Add Game");
    cRemoveGame->setToolTip("Remove Game");
    FollowSelection();

    ConnectCommand(cAddGame, &AutoButton::clicked, this, &ccGames::AddGame);
    ConnectCommand(cRemoveGame, &AutoButton::clicked, this, &ccGames::RemoveGameAction);
    ConnectCommand(bEditGame, &BevelButton::clicked, this, &ccGames::EditGame_Action);
    ConnectCommand(bEditCols, &AutoButton::clicked, lbGames, &DatabaseListbox::EditListStructure);
    ConnectGuarded(lbGames, &Listbox::Change, this, &ccGames::FollowSelection);
    ConnectGuarded(lbGames, &Listbox::Sorted, this, &ccGames::FollowSelection);
    BindMenus();
}

void ccGames::BindMenus()
{
    const auto onSelection = [this](const QString& item, void (ccGames::*command)()) {
        BindMenu(this, item, [this, command] { (this->*command)(); }).EnabledWhen([this] {
            return lbGames->ListIndex() >= 0;
        });
    };
    const auto onPage = [this](const QString& item, const std::function<void()>& command) {
        BindMenu(this, item, [this, command] {
            m_host.GoToPanel(Panel::Games);
            command();
        });
    };
    onSelection("GamesEditGame", &ccGames::EditGame_Action);
    onSelection("GamesRemoveGame", &ccGames::RemoveGameAction);
    onSelection("GamesDuplicateGame", &ccGames::DuplicateGame);
    onSelection("GamesAddPlayerstoSelectedGames", &ccGames::AddPlayersToGames);
    onPage("GamesAddGame", [this] { AddGame(); });
    onPage("GamesRenumberGames", [this] { RenumberGamesAction(); });
    onPage("GamesModifyGameFields", [this] { lbGames->EditListStructure(); });
}

void ccGames::Initialize()
{
    lbGames->InitializeProperties(m_host, "Games", kGamesList, false);
}

void ccGames::SaveGamePrefs()
{
    lbGames->UpdateColWidths();
}

void ccGames::FollowSelection()
{
    const std::optional<RowId> game = lbGames->SelectedID();
    cRemoveGame->Enable(game.has_value());
    bEditGame->setEnabled(game.has_value());
    emit GameSelected(game);
}

void ccGames::ShowChangedGame(RowId game)
{
    m_host.SetSaved(false);
    lbGames->UpdateList();
    lbGames->SetListIndex(lbGames->SelectGameFromID(game));
}

void ccGames::AddGame()
{
    Database& db = m_host.quilloryDB();
    const DatabaseListbox::Place before = lbGames->CurrentPlace();
    const bool wasSaved = m_host.Saved();
    // The window's own: after a window that showed how far a save had got, the application may have no focus
    // widget until the click that chose Add Game has activated the window again.
    const QPointer<QWidget> hadKeyboard = window()->focusWidget();
    emit AddingGame();

    const std::optional<RowId> game = Games::AddGame(db, m_host.sport(), lbGames->SelectedID());
    if (!game)
        return;
    ShowChangedGame(*game);
    FocusIfShown(*lbGames);
    if (!DatabaseGlobals::GetVariableBool(db, "Add Game Show Dialog", true))
        return;
    if (EditGame(*game)) {
        emit GameEntered();
        return;
    }

    // Cancel in the dialog of a game just added means that the user does not want it after all.
    Games::RemoveGames(db, {*game});
    lbGames->UpdateList(before);
    emit GameTakenBack();
    m_host.SetSaved(wasSaved);
    if (hadKeyboard)
        FocusIfShown(*hadKeyboard);
}

void ccGames::EditGame_Action()
{
    if (const std::optional<RowId> game = lbGames->SelectedID())
        EditGame(*game);
}

bool ccGames::EditGame(RowId game)
{
    wGameEdit dialog(this);
    dialog.LoadObjects(m_host.quilloryDB(), game);
    dialog.exec();
    if (dialog.pressedOK)
        ShowChangedGame(game);
    return dialog.pressedOK;
}

void ccGames::RemoveGameAction()
{
    const QList<RowId> games = lbGames->SelectedIDs();
    if (games.isEmpty() || !m_host.ConfirmDelete("Game(s)"))
        return;
    Games::RemoveGames(m_host.quilloryDB(), games);
    m_host.SetSaved(false);
    lbGames->UpdateList();
}

void ccGames::DuplicateGame()
{
    if (const std::optional<RowId> game = lbGames->SelectedID())
        ShowChangedGame(Games::DuplicateGame(m_host.quilloryDB(), *game));
}

void ccGames::AddPlayersToGames()
{
    const RecordSet players = m_roster.SelectedRecordSet();
    if (players.IsEmpty()) {
        MsgBoxZk("Select player(s) from the roster and then try again", this);
        m_host.GoToPanel(Panel::Roster);
        return;
    }

    const Games::Linked linked =
        Games::AddPlayersToGames(m_host.quilloryDB(), m_host.sport(), players, lbGames->SelectedIDs());
    if (linked.added > 0)
        m_host.SetSaved(false);
    FollowSelection();
    MsgBoxZk(linked.report.isEmpty() ? "Success! Players have been added to selected games" : linked.report,
             this);
    m_host.GoToPanel(Panel::Games);
}

void ccGames::RenumberGamesAction()
{
    if (!Games::RenumberGames(m_host.quilloryDB(), lbGames->IDs()))
        MsgBoxZk("'GameNo' Input Field has been removed. This feature is no longer available for this file",
                 this);
    m_host.SetSaved(false);
    lbGames->UpdateList();
}

} // namespace quillory
