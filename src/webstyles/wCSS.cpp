#include "webstyles/wCSS.h"

#include "model/Resources.h"
#include "model/db/Variables.h"
#include "model/util/MessageBoxes.h"
#include "platform/Command.h"
#include "platform/Text.h"
#include "toolkit/Controls.h"
#include "webstyles/PropertyList.h"
#include "webstyles/SupportFiles.h"
#include "webstyles/wEditReport.h"
#include "webstyles/wViewer.h"
#include "widgets/AutoButton.h"
#include "widgets/PaneSplitter.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr const char* kBoundsVariable = "CSS Styles Window";
constexpr const char* kPickerVariable = "CSS Use Color Picker";
constexpr const char* kSplitterVariable = "Splitter CSS position";
constexpr int kListTextSize = 12;

void WordPrompt(wEditReport& prompt, const QString& title, const QString& label, const QString& proposal)
{
    prompt.setWindowTitle(title);
    prompt.resize(300, prompt.height());
    prompt.labels[0]->setText(label);
    prompt.efName->setText(proposal);
    prompt.efName->selectAll();
}

} // namespace

wCSS::wCSS(DocumentHost& host, QWidget* parent)
    : WindowMenuWindow("Modify Web Styles", {490, 435}, parent),
      m_host(host),
      m_sheet(SupportFiles::Text(host.quilloryDB(), SupportFile::MasterStyles))
{
    Content()->setMinimumSize(440, 200);
    AddControls();
    LoadListbox();
    cbColor->setChecked(GetVariableBool(host.quilloryDB(), kPickerVariable, true));
    RestoreBounds(host.quilloryDB(), kBoundsVariable);

    ConnectGuarded(splitterCSS, &PaneSplitter::Opened, this, &wCSS::splitterCSS_Open);

    // The bar's position only makes sense within the restored bounds.
    ConnectGuarded(Content(), &Holder::Opened, this, [this] {
        splitterCSS->setPosition(
            GetVariableInt(m_host.quilloryDB(), kSplitterVariable, splitterCSS->position()));
    });
}

void wCSS::Run()
{
    ShowModal();

    Database& db = m_host.quilloryDB();
    SetVariableBool(db, kPickerVariable, cbColor->isChecked());
    SetVariableInt(db, kSplitterVariable, splitterCSS->position());
    StoreBounds(db, kBoundsVariable);
}

void wCSS::AddControls()
{
    using enum AutoButton::Type;
    Holder& c = *Content();
    const Locks corner = Lock::Right | Lock::Bottom;
    const Locks tall = Lock::Left | Lock::TopBottom;
    // clang-format off
    auto* bAddStyle = c.Add<AutoButton>    ("bAddStyle",    { 20,  16,  23,  20}, Lock::None, Add, "Add Style");
    bDeleteStyle    = c.Add<AutoButton>    ("bDeleteStyle", { 43,  16,  23,  20}, Lock::None, Remove, "Remove Style");
    bAddProp        = c.Add<AutoButton>    ("bAddProp",     {211,  16,  23,  20}, Lock::None, Add, "Add Property");
    bDeleteProp     = c.Add<AutoButton>    ("bDeleteProp",  {234,  16,  23,  20}, Lock::None, Remove, "Remove Property");
    cbColor         = c.Add<QCheckBox>     ("cbColor",      {270,  16, 123,  20}, Lock::None, "Use Color Picker");
    lbStyleNames    = c.Add<Listbox>       ("lbStyleNames", { 20,  43, 175, 288}, tall, QStringList{"Styles"});
    splitterCSS     = c.Add<PaneSplitter>  ("splitterCSS",  {195,  16,  15, 315}, Lock::TopBottom);
    lbProperties    = c.Add<PropertyList>  ("lbProperties", {210,  43, 260, 288}, Lock::All);
    stComment       = c.Add<MultiLineLabel>("stComment",    { 20, 343, 448,  40}, Lock::LeftRight | Lock::Bottom);
    auto* bPreview  = c.Add<QPushButton>   ("bPreview",     { 20, 395,  80,  20}, Lock::Bottom, "Preview...");
    auto* bReset    = c.Add<QPushButton>   ("bReset",       {112, 395,  80,  20}, Lock::Bottom, "Reset...");
    auto* bCancel   = c.Add<QPushButton>   ("bCancel",      {298, 395,  80,  20}, corner, "Cancel");
    auto* bSave     = c.Add<QPushButton>   ("bSave",        {390, 395,  80,  20}, corner, "Save");
    // clang-format on

    // The property buttons follow the splitter, also when it folds the style list away.
    const Control& list = *ControlOf(lbProperties);
    c.KeepInRow({bAddStyle, bDeleteStyle, bAddProp, bDeleteProp, cbColor}, 6,
                c.Width() - list.Left() - list.Width());
    cbColor->setFont(SmallFont());
    lbStyleNames->SetTextSize(kListTextSize);
    lbProperties->SetTextSize(kListTextSize);
    SetDefaultButton(bSave);

    QPalette grey = stComment->palette();
    grey.setColor(QPalette::WindowText, QColor(0x4C, 0x4C, 0x4C));
    stComment->setPalette(grey);
    stComment->setFont(SmallFont());
    stComment->setText("To modify a property value, first select a style and then double-click on a "
                       "Property's Value cell.");

    lbProperties->hooks.takeCellClick = [this](int row, int column) {
        return lbProperties_CellClick(row, column);
    };
    connect(lbStyleNames, &Listbox::Change, this, &wCSS::LoadStyleProperties);
    connect(lbProperties, &Listbox::Change, this,
            [this] { bDeleteProp->Enable(lbProperties->ListIndex() >= 0); });
    connect(lbProperties, &PropertyList::ValueChanged, this, [this](int row, const QString& value) {
        m_sheet.ChangePropertyValue(lbStyleNames->ListIndex(), row, value);
    });
    ConnectCommand(bAddStyle, &AutoButton::clicked, this, &wCSS::bAddStyle_Action);
    ConnectCommand(bDeleteStyle, &AutoButton::clicked, this, &wCSS::bDeleteStyle_Action);
    ConnectCommand(bAddProp, &AutoButton::clicked, this, &wCSS::bAddProp_Action);
    ConnectCommand(bDeleteProp, &AutoButton::clicked, this, &wCSS::bDeleteProp_Action);
    ConnectCommand(bPreview, &QPushButton::clicked, this, &wCSS::bPreview_Action);
    ConnectCommand(bReset, &QPushButton::clicked, this, &wCSS::bReset_Action);
    ConnectCommand(bCancel, &QPushButton::clicked, this, &QWidget::hide);
    ConnectCommand(bSave, &QPushButton::clicked, this, &wCSS::bSave_Action);
}

void wCSS::splitterCSS_Open()
{
    splitterCSS->attachNearbyControls();
    for (QWidget* moved : QList<QWidget*>{bAddProp, bDeleteProp, cbColor}) {
        splitterCSS->attach(moved);
        splitterCSS->setAttachedControlShouldResize(moved, false);
    }
    // The bar rests where what follows it still ends above the property list's right edge, its limit, or
    // folds the list away.
    const int row = ControlOf(cbColor)->Left() + ControlOf(cbColor)->Width() - ControlOf(splitterCSS)->Left();
    splitterCSS->setMaxLimitOffset(std::max(splitterCSS->MaxLimitOffset, row));
}

void wCSS::LoadListbox()
{
    std::vector<ListRow> rows;
    for (const StyleClass& style : m_sheet.styles())
        rows.push_back({{style.name}});
    lbStyleNames->SetRows(std::move(rows));
    LoadStyleProperties();
}

void wCSS::LoadStyleProperties()
{
    const int selected = lbStyleNames->ListIndex();
    std::vector<ListRow> rows;
    if (selected >= 0) {
        const StyleClass& style = m_sheet.styles()[selected];
        for (const StyleDeclaration& declaration : style.declarations)
            rows.push_back({{declaration.property, declaration.value}});
        stComment->setText(style.comment);
    }
    lbProperties->SetRows(std::move(rows));
    bDeleteStyle->Enable(selected >= 0);
    bAddProp->Enable(selected >= 0);
    bDeleteProp->Enable(false);
}

bool wCSS::lbProperties_CellClick(int row, int column)
{
    const QString value = lbProperties->Cell(row, column);
    if (!cbColor->isChecked() || column != PropertyList::kValueColumn ||
        CSSengine::ValueType(value) != CSSengine::Kind::Color)
        return false;

    // The picker swallows the end of the click, so the list must not go on with it.
    lbProperties->SetListIndex(row);
    const QColor color = QColorDialog::getColor(CSSengine::HtmlHexToColor(value), this, "Select a Color");
    if (color.isValid())
        lbProperties->ChangeValue(row, CSSengine::ReplaceColor(value, color));
    return true;
}

void wCSS::bAddStyle_Action()
{
    wEditReport prompt(this);
    WordPrompt(prompt, "Add Style", "Style Name:", "[Style Name]");
    prompt.resize(prompt.width(), 125);
    prompt.labels[1]->hide();
    prompt.efWebName->hide();
    if (prompt.exec() != QDialog::Accepted)
        return;

    m_sheet.AddStyle(prompt.efName->text());
    LoadListbox();
    lbStyleNames->scrollToBottom();
}

void wCSS::bDeleteStyle_Action()
{
    m_sheet.DeleteStyle(lbStyleNames->ListIndex());
    LoadListbox();
}

void wCSS::bAddProp_Action()
{
    wEditReport prompt(this);
    WordPrompt(prompt, "Add Property", "Property Name:", "[Prop Name]");
    prompt.labels[1]->setText("Property Value:");
    prompt.efWebName->setText("[Prop Value]");
    if (prompt.exec() != QDialog::Accepted)
        return;

    m_sheet.AddProperty(lbStyleNames->ListIndex(), prompt.efName->text(), prompt.efWebName->text());
    LoadStyleProperties();
}

void wCSS::bDeleteProp_Action()
{
    m_sheet.DeleteProperty(lbStyleNames->ListIndex(), lbProperties->ListIndex());
    LoadStyleProperties();
}

void wCSS::bReset_Action()
{
    if (QuilloryGlobals::MsgBoxZk("Are you sure you want to reset all the styles to their default values?",
                                  this, MessageKind::Custom, {}, "Yes,Cancel") != Answer::Action)
        return;
    m_sheet.LoadStylesFromText(SupportFiles::DefaultText(SupportFile::MasterStyles));
    LoadListbox();
}

void wCSS::bPreview_Action()
{
    const QString page = ReplaceFirst(Resources::SampleReport(), SupportFiles::kImportLine.toString(),
                                      SupportFiles::Inlined(m_sheet.SaveStylesToString()));
    if (!wViewer::ShowPage(page, m_host.quilloryDB(), this))
        User().Ask({.message = "The HTML Viewer could not be launched. ", .icon = Question::Icon::Caution},
                   nullptr);
}

void wCSS::bSave_Action()
{
    SupportFiles::Store(m_host.quilloryDB(), SupportFile::MasterStyles, m_sheet.SaveStylesToString());
    m_host.SetSaved(false);
    hide();
}

} // namespace quillory
