#include "entry/ccStats.h"

#include "entry/rules/Games.h"
#include "entry/rules/StatsSets.h"
#include "grids/rules/ColumnSets.h"
#include "model/DocumentHost.h"
#include "model/db/Variables.h"
#include "model/lists/ListClass.h"
#include "platform/Text.h"
#include "shell/dPromptUserSheet.h"
#include "shell/wPromptForName.h"
#include "toolkit/Controls.h"
#include "toolkit/MenuDispatch.h"
#include "toolkit/Pictures.h"
#include "toolkit/PopupMenu.h"
#include "widgets/AutoButton.h"
#include "widgets/PaneSplitter.h"
#include "widgets/placardButton.h"

#include <QFileInfo>

#include <algorithm>

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr auto kSplitterPosition = "SplitterStats";
constexpr auto kNoOrderWarning = "Dont Display Warning for Order Field";

// Both lists show the same rows, so one may show a column of the other, or a formula over it.
bool ShowsWhatIsTypedIn(const InputList& list, const InputList& other)
{
    return std::ranges::any_of(list.Columns().sliced(1), [&](const InputColumn& shown) {
        const QString& expression = shown.field.colExpression;
        return shown.column ? other.FindColumn(expression) >= 0 : ContainsNoCase(expression, u"Stats.");
    });
}

} // namespace

ccStats::ccStats(DocumentHost& host) : Holder({440, 503}), m_host(host)
{
    using enum Lock;
    const auto columns = AutoButton::Type::Columns;
    stStatHeading1 = Add<Label>("stStatHeading1", {20, 12, 400, 22}, LeftRight, "", Qt::AlignHCenter);
    lbStats1 = Add<DatabaseListbox>("lbStats1", {0, 39, 440, 209}, LeftRight | Top);
    stStatHeading2 = Add<Label>("stStatHeading2", {20, 260, 400, 22}, LeftRight, "", Qt::AlignHCenter);
    lbStats2 = Add<DatabaseListbox>("lbStats2", {0, 286, 440, 207}, All);
    SplitterStats = Add<PaneSplitter>("SplitterStats", {1, 249, 438, 10}, LeftRight);
    cSetButton = Add<placardButton>("cSetButton", {0, 16, 104, 20}, None);
    bAddBatStats = Add<AutoButton>("bAddBatStats", {423, 21, 16, 16}, Top | Right, columns);
    // The first list can fold away beneath the splitter, but the row above it stays.
    SplitterStats->MinLimit = ControlOf(bAddBatStats)->Top() + ControlOf(bAddBatStats)->Height();
    bAddPitchStats = Add<AutoButton>("bAddPitchStats", {423, 268, 16, 16}, Top | Right, columns);

    SetUpList(0);
    SetUpList(1);
    connect(this, &Holder::Resized, this, &ccStats::PlaceFirstHeading);
    ConnectGuarded(SplitterStats, &PaneSplitter::Opened, this, &ccStats::SetUpSplitter);

    cSetButton->setIcons(Pictures::bSet(), Pictures::bSet());
    cSetButton->iconDX = 2;
    cSetButton->iconDY = 1;
    cSetButton->captionDX = 24;
    cSetButton->captionDY = -1;
    ConnectCommand(cSetButton, &placardButton::pressed, this, &ccStats::ShowSetMenu);
    for (const auto& [item, forward] : {std::pair("GamesNextSet", true), {"GamesPreviousSet", false}}) {
        BindMenu(this, item, [this, forward = forward] {
            m_host.GoToPanel(Panel::Games);
            GoToSet(forward);
        });
    }
}

void ccStats::SetUpList(int index)
{
    const StatsListSetup& setup = m_host.sport().StatsLists().at(index);
    DatabaseListbox* list = Lists().at(index);
    (index == 0 ? stStatHeading1 : stStatHeading2)->setText(setup.heading);
    list->OrderCol = setup.OrderCol;
    list->CheckedCol = setup.CheckedCol;
    list->SetSortable(false);
    list->SetRowsDraggable(true);

    ConnectGuarded(list, &Listbox::DropObject, this, [this, list] { RenumberRows(*list); });
    ConnectGuarded(list, &Listbox::CellAction, this, [list, other = Lists().at(1 - index)] {
        if (ShowsWhatIsTypedIn(other->List(), list->List()))
            other->UpdateList();
    });
    ConnectGuarded(list, &DatabaseListbox::StructureChanged, this, [this] {
        StatsSets::UpdateCurrent(m_host.quilloryDB());
        UpdateColumns();
    });
    ConnectCommand(index == 0 ? bAddBatStats : bAddPitchStats, &AutoButton::clicked, list,
                   &DatabaseListbox::EditListStructure);
    BindMenu(this, u"GamesEditStats%1"_qs.arg(index + 1), [this, list] {
        m_host.GoToPanel(Panel::Games);
        list->EditListStructure();
    }).Captioned([caption = setup.menuCaption] { return caption; });
}

void ccStats::SetUpSplitter()
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{stStatHeading2, lbStats1, lbStats2, bAddPitchStats})
        SplitterStats->attach(control);
    SplitterStats->setAttachedControlShouldResize(bAddPitchStats, false);
    SplitterStats->setHandleType(3);
    SplitterStats->handleCount = 1;
}

void ccStats::Initialize(bool isNewDocument)
{
    Database& db = m_host.quilloryDB();
    if (isNewDocument)
        StatsSets::Save(db, "Default");
    const QString set = StatsSets::CurrentName(db);
    if (!set.isEmpty())
        ColumnSets::LoadSet(db, kFirstStatsList, set);
    cSetButton->setCaption(set.isEmpty() ? "Sets..." : set);

    ShowGame(std::nullopt);
    lbStats1->InitializeProperties(m_host, "Stats", kFirstStatsList, true);
    lbStats2->InitializeProperties(m_host, "Stats", kSecondStatsList, true);
    LockLeadingColumns();
    PinNames();
    PlaceFirstHeading();
    SplitterStats->setPosition(GetVariableInt(db, kSplitterPosition, SplitterStats->position()));
}

void ccStats::SavePrefs()
{
    for (DatabaseListbox* list : Lists())
        list->UpdateColWidths();
    SetVariableInt(m_host.quilloryDB(), kSplitterPosition, SplitterStats->position());
}

// The leading columns say whose row it is. When one of them is gone, such as the jersey after its removal
// from the roster, the statistic that moves up is not to be locked in its place.
void ccStats::LockLeadingColumns()
{
    for (int index = 0; index < 2; ++index) {
        DatabaseListbox* list = Lists().at(index);
        const QList<InputColumn>& columns = list->List().Columns();
        const auto isStatistic = [&](int at) {
            const std::optional<ColumnSchema> column = columns.value(at).column;
            return column && column->ColumnName != list->OrderCol;
        };
        int locked = m_host.sport().StatsLists().at(index).lockedColumns;
        while (isStatistic(locked - 1))
            --locked;

        QStringList positions;
        for (int column = 0; column < list->ColumnCount(); ++column) {
            list->ColumnIsEditable[column] = column >= locked;
            if (column < locked)
                positions << QString::number(column);
        }
        list->LockedColumns = positions.join(u',');
    }
}

void ccStats::PinNames()
{
    for (DatabaseListbox* list : Lists()) {
        const QList<InputColumn>& columns = list->List().Columns();
        const auto name = std::ranges::find_if(columns, [](const InputColumn& shown) {
            return !shown.column && ContainsNoCase(shown.field.colExpression, u"Last");
        });
        list->SetPinnedColumn(name == columns.end() ? -1 : static_cast<int>(name - columns.begin()));
    }
}

// It is centred over its list where the set button leaves room for that, and else stands beside the button.
// Its frame never reaches over the button, which would then take no clicks there.
void ccStats::PlaceFirstHeading()
{
    constexpr int kMargin = 20;
    const QString& heading = m_host.sport().StatsLists().front().heading;
    const int besideButton = cSetButton->width() + 4;
    const bool centred =
        Width() - 2 * besideButton >= stStatHeading1->fontMetrics().horizontalAdvance(heading);

    Control& frame = *ControlOf(stStatHeading1);
    frame.SetFrame({besideButton, frame.Top(), Width() - (centred ? besideButton : kMargin) - besideButton,
                    frame.Height()});
    stStatHeading1->SetFittedText(heading);
}

void ccStats::ShowGame(std::optional<RowId> game)
{
    for (DatabaseListbox* list : Lists()) {
        list->CommitEdit();
        list->SetSelectAddons(
            "JOIN Players ON Players.ID = Stats.PlayerID WHERE Stats.GameID = ? ORDER BY Stats." +
                QuoteIdentifier(list->OrderCol) + ", Stats.ID",
            {game ? Value(*game) : Value()});
    }
    UpdateLists();
}

void ccStats::NotePlaces()
{
    for (size_t index = 0; index < m_noted.size(); ++index)
        m_noted.at(index) = Lists().at(index)->CurrentPlace();
}

void ccStats::ReturnToNotedPlaces()
{
    for (size_t index = 0; index < m_noted.size(); ++index)
        Lists().at(index)->UpdateList(m_noted.at(index));
}

void ccStats::UpdateLists()
{
    for (DatabaseListbox* list : Lists())
        list->UpdateList();
}

void ccStats::UpdateColumns()
{
    for (DatabaseListbox* list : Lists())
        list->UpdateColumns();
    LockLeadingColumns();
    PinNames();
}

void ccStats::RenumberRows(DatabaseListbox& list)
{
    if (list.FindColumn("Stats." + list.OrderCol) < 0) {
        DisplayOrderWarning();
        return;
    }
    if (Guarded([&] { Games::RenumberStats(m_host.quilloryDB(), list.OrderCol, list.IDs()); }))
        m_host.SetSaved(false);
    list.UpdateList();
}

void ccStats::DisplayOrderWarning()
{
    if (GetVariableBool(m_host.quilloryDB(), kNoOrderWarning, false))
        return;
    if (QuilloryGlobals::MsgWarning("The 'Order' field is currently not shown so ordering of rows will not "
                                    "be saved to the database. See "
                                    "the 'Games' menu, 'Modify Stats' item to show the 'Order' field.",
                                    this, m_host.quilloryDB(), kNoOrderWarning))
        m_host.SetSaved(false);
}

void ccStats::ShowSetMenu()
{
    Database& db = m_host.quilloryDB();
    const QStringList names = StatsSets::Names(db);
    const qsizetype current = StatsSets::CurrentIndex(db);

    QList<PopupRow> rows;
    for (const QString& name : names)
        rows.append({.text = name, .checked = rows.size() == current});
    rows << PopupRow::Separator();
    const qsizetype createRow = rows.size();
    rows << PopupRow{"Create Set..."} << PopupRow{"Delete"};

    const std::optional<int> chosen = PopUpMenu(rows, cSetButton);
    if (!chosen)
        return;
    if (*chosen < names.size()) {
        ChooseSet(names[*chosen]);
    } else if (*chosen == createRow) {
        CreateSet(names.value(current, "New Set"));
    } else {
        StatsSets::DeleteCurrent(db);
        cSetButton->setCaption({});
    }
    m_host.SetSaved(false);
}

void ccStats::CreateSet(const QString& proposedName)
{
    if (const std::optional<QString> name = wPromptForName::Ask(this, "Save Set As:", proposedName)) {
        StatsSets::Create(m_host.quilloryDB(), *name);
        cSetButton->setCaption(*name);
    }
}

void ccStats::ChooseSet(const QString& name)
{
    StatsSets::Choose(m_host.quilloryDB(), name);
    m_host.SetSaved(false);
    cSetButton->setCaption(name);
    UpdateColumns();
}

void ccStats::GoToSet(bool forward)
{
    if (const std::optional<QString> set = StatsSets::Neighbour(m_host.quilloryDB(), forward))
        ChooseSet(*set);
}

} // namespace quillory
