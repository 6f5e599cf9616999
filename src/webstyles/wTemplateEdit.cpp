#include "webstyles/wTemplateEdit.h"

#include "platform/Command.h"
#include "platform/Database.h"

#include <QPushButton>

namespace quillory {
namespace {

constexpr const char* kBoundsVariable = "wTemplateEdit Window";

} // namespace

wTemplateEdit::wTemplateEdit(DocumentHost& host, QWidget* parent)
    : WindowMenuWindow("Template Editor", {600, 400}, parent), m_host(host)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setMinimumSize(460, 140); // the template's popup stays clear of the buttons on the left
    for (const SupportFile file : kSupportFiles)
        m_drafts << Draft{file, SupportFiles::Text(host.quilloryDB(), file)};

    Holder& c = *Content();
    const Locks corner = Lock::Right | Lock::Bottom;
    const QStringList names = {"Report Template", "CSS Template"};
    // clang-format off
    efContents     = c.Add<TextArea>   ("efContents",  { 20,  46, 560, 302}, Lock::All);
    pmTemplate     = c.Add<PopupMenu>  ("pmTemplate",  {452,  14, 128,  20}, Lock::Right, names, 0);
    auto* label    = c.Add<Label>      ("StaticText1", {305,  14, 135,  20}, Lock::Right, "Template to modify", Qt::AlignRight);
    auto* bRevert  = c.Add<QPushButton>("bRevert",     { 20,  12,  60,  20}, Lock::None, "Revert");
    auto* bDefault = c.Add<QPushButton>("bDefault",    { 92,  12,  60,  20}, Lock::None, "Default");
    auto* bCancel  = c.Add<QPushButton>("bCancel",     {408, 360,  80,  22}, corner, "Cancel");
    auto* bSave    = c.Add<QPushButton>("bSave",       {500, 360,  80,  22}, corner, "Save");
    // clang-format on

    for (QWidget* small : QList<QWidget*>{efContents, pmTemplate, label, bRevert, bDefault})
        small->setFont(SmallFont());
    efContents->setTabStopDistance(24);
    efContents->setToolTip(
        "Edit this fields contents to change templates. You can also copy/past from another "
        "application of Quillory file");
    bRevert->setToolTip("Sets selected report to last saved version");
    bDefault->setToolTip("Sets the selected report back to Quillory defaults");
    SetDefaultButton(bSave);
    SetCancelButton(bCancel);

    connect(pmTemplate, &PopupMenu::Change, this, &wTemplateEdit::ShowSelected);
    connect(efContents, &TextArea::textChanged, this, &wTemplateEdit::efContents_TextChange);
    connect(bCancel, &QPushButton::clicked, this, &QWidget::close);
    ConnectCommand(bRevert, &QPushButton::clicked, this, &wTemplateEdit::bRevert_Action);
    ConnectCommand(bDefault, &QPushButton::clicked, this, &wTemplateEdit::bDefault_Action);
    ConnectCommand(bSave, &QPushButton::clicked, this, &wTemplateEdit::bSave_Action);

    ShowSelected();
    RestoreBounds(host.quilloryDB(), kBoundsVariable);
}

void wTemplateEdit::ShowSelected()
{
    const QSignalBlocker noEdit(efContents);
    efContents->setPlainText(Selected().text);
}

void wTemplateEdit::efContents_TextChange()
{
    Selected().text = efContents->Text();
    Selected().changed = true;
}

void wTemplateEdit::bRevert_Action()
{
    Selected().text = SupportFiles::Text(m_host.quilloryDB(), Selected().file);
    Selected().changed = false;
    ShowSelected();
}

void wTemplateEdit::bDefault_Action()
{
    Selected().text = SupportFiles::DefaultText(Selected().file);
    Selected().changed = true;
    ShowSelected();
}

void wTemplateEdit::bSave_Action()
{
    Database& db = m_host.quilloryDB();
    Transaction transaction(db);
    for (const Draft& draft : std::as_const(m_drafts)) {
        if (draft.changed)
            SupportFiles::Store(db, draft.file, draft.text);
    }
    transaction.Commit();
    m_host.SetSaved(false);
    close();
}

void wTemplateEdit::closeEvent(QCloseEvent* event)
{
    Guarded([this] { StoreBounds(m_host.quilloryDB(), kBoundsVariable); });
    WindowMenuWindow::closeEvent(event);
}

} // namespace quillory
