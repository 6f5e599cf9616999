#include "entry/ccRoster.h"

#include "entry/rules/Roster.h"
#include "model/DocumentHost.h"
#include "model/db/Variables.h"
#include "model/lists/ListClass.h"
#include "toolkit/Controls.h"
#include "toolkit/MenuDispatch.h"
#include "widgets/AutoButton.h"

#include <QLineEdit>

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr auto kTeamName = "Roster Team Name";
constexpr auto kLeagueName = "Roster League Name";

} // namespace

ccRoster::ccRoster(DocumentHost& host) : Holder({900, 554}), m_host(host)
{
    Add<Label>("StaticText1", {20, 14, 88, 24}, Lock::None, "Team Name:", Qt::AlignRight);
    efTeamName = Add<QLineEdit>("efTeamName", {114, 14, 260, 24}, Lock::None);
    Add<Label>("StaticText1", {394, 14, 104, 24}, Lock::None, "League Name:", Qt::AlignRight);
    efLeagueName = Add<QLineEdit>("efLeagueName", {504, 14, 260, 24}, Lock::None);
    cAddPlayer = Add<AutoButton>("cAddPlayer", {20, 54, 23, 20}, Lock::None, AutoButton::Type::Add);
    cRemovePlayer = Add<AutoButton>("cRemovePlayer", {43, 54, 23, 20}, Lock::None, AutoButton::Type::Remove);
    Add<Label>("StaticText1", {80, 53, 740, 22}, Lock::LeftRight, "Team Roster", Qt::AlignHCenter);
    bEditCols = Add<AutoButton>("bEditCols", {863, 58, 16, 16}, Lock::Right, AutoButton::Type::Columns);
    lbRoster = Add<DatabaseListbox>("lbRoster", {20, 78, 860, 466}, Lock::All);

    cAddPlayer->setToolTip("Add Player to Roster");
    cRemovePlayer->setToolTip(
        "Remove Player from Roster... You may only do this when no games have been entered.");
    cRemovePlayer->Enable(false);

    for (const QLineEdit* name : {efTeamName, efLeagueName})
        ConnectGuarded(name, &QLineEdit::textChanged, this, [this] { m_host.SetSaved(false); });
    ConnectCommand(cAddPlayer, &AutoButton::clicked, this, &ccRoster::AddPlayer);
    ConnectCommand(cRemovePlayer, &AutoButton::clicked, this, &ccRoster::RemovePlayerAction);
    ConnectCommand(bEditCols, &AutoButton::clicked, lbRoster, &DatabaseListbox::EditListStructure);
    connect(lbRoster, &Listbox::Change, this, [this] { cRemovePlayer->Enable(lbRoster->ListIndex() >= 0); });
    connect(lbRoster, &Listbox::CellAction, this, &ccRoster::PlayersChanged);
    BindMenus();
}

void ccRoster::BindMenus()
{
    BindMenu(this, "PlayersNewPlayer", [this] {
        m_host.GoToPanel(Panel::Roster);
        AddPlayer();
    });
    BindMenu(this, "PlayersRemovePlayer", [this] { RemovePlayerAction(); }).EnabledWhen([this] {
        return lbRoster->ListIndex() >= 0;
    });
    BindMenu(this, "PlayersModifyRosterFields", [this] {
        m_host.GoToPanel(Panel::Roster);
        lbRoster->EditListStructure();
    });
    BindMenu(this, "PlayersImportPlayers", [this] { m_host.GoToPanel(Panel::Import); });
}

void ccRoster::Initialize()
{
    lbRoster->InitializeProperties(m_host, "Players", kRosterList, false);
    for (const auto& [field, name] : {std::pair(efTeamName, kTeamName), {efLeagueName, kLeagueName}}) {
        const QSignalBlocker unchanged(field);
        field->setText(GetVariable(m_host.quilloryDB(), name));
    }
}

void ccRoster::SaveRosterPrefs()
{
    lbRoster->UpdateColWidths();
    SetVariable(m_host.quilloryDB(), kTeamName, efTeamName->text());
    SetVariable(m_host.quilloryDB(), kLeagueName, efLeagueName->text());
}

void ccRoster::AddPlayer()
{
    m_host.SetSaved(false);
    const RowId player = Roster::AddPlayer(m_host.quilloryDB());
    lbRoster->UpdateList();
    lbRoster->EnterEditMode(lbRoster->SelectGameFromID(player), 1);
}

void ccRoster::RemovePlayerAction()
{
    const QList<RowId> players = lbRoster->SelectedIDs();
    if (players.isEmpty() || !m_host.ConfirmDelete("Player(s)"))
        return;
    Roster::RemovePlayers(m_host.quilloryDB(), players);
    m_host.SetSaved(false);
    lbRoster->UpdateList();
    emit PlayersChanged();
}

RecordSet ccRoster::SelectedRecordSet() const
{
    return Roster::Players(m_host.quilloryDB(), lbRoster->SelectedIDs());
}

} // namespace quillory
