#include "mainwindow/wMainWin.h"

#include "grids/SelectListbox.h"
#include "mainwindow/Pages.h"
#include "model/Preferences.h"
#include "model/db/Variables.h"
#include "model/util/MessageBoxes.h"
#include "platform/Command.h"
#include "shell/FileTypes.h"
#include "shell/MenuBars.h"
#include "shell/RecentFilesMgr.h"
#include "shell/Toolbar1.h"
#include "shell/WindowMenuManager.h"
#include "toolkit/MenuDispatch.h"

#include <QCloseEvent>
#include <QFileInfo>

namespace quillory {

using namespace DatabaseGlobals;
using QuilloryGlobals::MsgBoxZk;

namespace {

constexpr QSize kPanelSize(900, 574);
constexpr QSize kSmallestPanelSize(850, 522);

const QString kBoundsVariable = "Main Window";
const QString kPanelVariable = "Main Window Panel";

Panel StoredPanel(Database& db)
{
    const auto panel = static_cast<Panel>(GetVariableInt(db, kPanelVariable, 0));
    return panel == Panel::ReportEditor ? Panel::Reports : panel; // the editor would have no report
}

// The sheets and editors that belong to a window.
QList<QWidget*> ShownChildWindows(const QWidget& window)
{
    QList<QWidget*> children = window.findChildren<QWidget*>();
    children.removeIf([](const QWidget* child) { return !child->isWindow() || !child->isVisible(); });
    return children;
}

void RememberLastFile(const QString& file)
{
    FileClass& prefs = Globals::SystemPrefs();
    prefs.SetFolderItem(kLastFilePreference, file);
    if (prefs.Created()) // else the user has been told that the preferences cannot be read
        prefs.WriteFile();
}

} // namespace

wMainWin::wMainWin(std::unique_ptr<Document> document, const QString& file)
    : WindowMenuWindow({}, kPanelSize),
      m_document(std::move(document)),
      m_hasFile(QFileInfo::exists(file)),
      ToolbarMain(new Toolbar1),
      ppMain(Content()->Add<PagePanel>("ppMain", {0, 0, kPageSize.width(), kPageSize.height()}, Lock::All,
                                       kPageSize))
{
    SetFile(file);
    ToolbarMain->setObjectName("ToolbarMain");
    addToolBar(ToolbarMain);
    Content()->setMinimumSize(kSmallestPanelSize);
    BindCommands();
    m_pages = std::make_unique<Pages>(*this, *ppMain);

    resize(sizeHint());
    RestoreBounds(quilloryDB(), kBoundsVariable);
    Content()->Open();
    m_pages->Initialize();
    GoToPanel(StoredPanel(quilloryDB()));
    SetSaved(true);
}

wMainWin::~wMainWin()
{
    // The pages and their windows use the document to the last, and Qt would delete them after it.
    delete Content();
    qDeleteAll(findChildren<WindowMenuWindow*>(Qt::FindDirectChildrenOnly));
}

void wMainWin::SetSaved(bool saved)
{
    m_saved = saved;
    ToolbarMain->SetSaved(saved);
}

void wMainWin::GoToPanel(Panel panel)
{
    PendingEdit::CommitAll();
    m_pages->Prepare(panel);
    const QWidget* page = ppMain->Page(static_cast<int>(panel));
    const bool arriving = panel != CurrentPanel() || (page && !page->isAncestorOf(focusWidget()));
    ppMain->SetValue(static_cast<int>(panel));
    if (arriving)
        m_pages->FocusMainList(CurrentPanel());
    m_pages->Visit(CurrentPanel());
}

Panel wMainWin::CurrentPanel() const
{
    return static_cast<Panel>(ppMain->Value());
}

bool wMainWin::ConfirmDelete(const QString& what)
{
    return QuilloryGlobals::ConfirmDelete(what, this);
}

void wMainWin::ManageToolbar(bool editingReport)
{
    ToolbarMain->SetEditingReport(editingReport);
    Menus()->SetMenus(editingReport ? MenuEditReport() : MenuBarMain());
}

bool wMainWin::MenuAction_SaveFile()
{
    if (!m_hasFile)
        return MenuAction_SaveFileAs();
    return SaveFile(m_file);
}

bool wMainWin::MenuAction_SaveFileAs()
{
    const std::optional<QString> file = ChooseSaveFile();
    if (!file || !SaveFile(*file))
        return false;
    QuilloryGlobals::DefaultDirectorySet(QFileInfo(*file).path());
    RecentFilesMgr::Add(*file);
    return true;
}

void wMainWin::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    RunCommand([&] { mayClose = MayClose(); });
    event->setAccepted(mayClose);
    if (mayClose) {
        Guarded([this] { RememberLastFile(m_file); });
        emit Closed();
    }
}

void wMainWin::BindCommands()
{
    BindMenu(this, "FileClose", [this] { close(); });
    BindMenu(this, "FileSaveAs", [this] { MenuAction_SaveFileAs(); });
    for (const char* item : {"FileSave", "tbSave"})
        BindMenu(this, item, [this] { MenuAction_SaveFile(); }).EnabledWhen([this] { return !m_saved; });

    const std::pair<const char*, Panel> ways[] = {
        {"tbRoster", Panel::Roster},     {"PlayersGoToPlayersInput", Panel::Roster},
        {"tbGames", Panel::Games},       {"GamesGotoGamesInput", Panel::Games},
        {"tbReports", Panel::Reports},   {"ReportsGotoReports", Panel::Reports},
        {"tbPrefs", Panel::Preferences}, {"EditPreferences", Panel::Preferences},
        {"tbImport", Panel::Import},     {"GamesImportGames", Panel::Import},
        {"tbFTP", Panel::Ftp},
    };
    for (const auto& way : ways)
        BindMenu(this, way.first, [this, way] { GoToPanel(way.second); });

    // A grid answers these itself while it has the keyboard; the window answers for it while the menu bar or
    // a button has it, so that they still reach the block that the user sees.
    const std::pair<const char*, void (SelectListbox::*)()> blockCommands[] = {
        {"EditFillDown", &SelectListbox::FillDown},
        {"EditFillRight", &SelectListbox::FillRight},
        {"EditClear", &SelectListbox::Clear},
    };
    for (const auto& [item, blockCommand] : blockCommands) {
        BindMenu(this, item, [this, command = blockCommand] {
            if (SelectListbox* grid = m_pages->WorkingGrid())
                (grid->*command)();
        }).EnabledWhen([this] {
            const SelectListbox* grid = m_pages->WorkingGrid();
            return grid && grid->CurrentRow() >= 0;
        });
    }
}

void wMainWin::SetFile(const QString& file)
{
    m_file = UntidiedAbsolutePath(file);
    setWindowTitle("Quillory: " + QFileInfo(file).fileName());
}

bool wMainWin::SaveFile(const QString& file)
{
    RefuseSpecialFile(file); // there is nothing there to replace, so the question would mislead
    const Document::DiskChange change = m_document->ChangeOnDisk(file);
    if (change != Document::DiskChange::None && !MayReplace(file, change))
        return false;
    StoreBounds(quilloryDB(), kBoundsVariable);
    SetVariableInt(quilloryDB(), kPanelVariable, ppMain->Value());
    m_pages->SavePrefs();
    m_document->Save(file);

    m_hasFile = true;
    SetFile(file);
    SetSaved(true);
    return true;
}

// Another window on the same file, or another program, has saved it since this window read or wrote it, or
// the name has come to lead elsewhere. Replace writes through a link into the file that it leads to, and
// Return keeps what is there.
bool wMainWin::MayReplace(const QString& file, Document::DiskChange change)
{
    const QString target = CanonicalPath(file);
    // The names alone, unless they are one name in two folders.
    QString path = QFileInfo(file).fileName();
    QString leadsTo = QFileInfo(target).fileName();
    if (path == leadsTo) {
        path = UntidiedAbsolutePath(file);
        leadsTo = target;
    }
    const QString elsewhere =
        u"which is not the file that this window opened or saved. Do you want to replace it?"_qs;
    QString message;
    switch (change) {
    case Document::DiskChange::None:
    case Document::DiskChange::Written:
        message = u"'%1' has been changed by another window or program since this window opened or saved it. "
                  u"Do you want to replace it?"_qs.arg(QFileInfo(file).fileName());
        break;
    case Document::DiskChange::OtherFile:
        message = u"'%1' now leads to '%2', %3"_qs.arg(path, leadsTo, elsewhere);
        break;
    case Document::DiskChange::BecameLink:
        message = u"'%1' has become a link to '%2', %3"_qs.arg(path, leadsTo, elsewhere);
        break;
    case Document::DiskChange::BecameFile:
        message = u"'%1' is no longer a link but a file of its own, %2"_qs.arg(QFileInfo(file).fileName(),
                                                                               elsewhere);
        break;
    }
    const QString explanation = change == Document::DiskChange::Written
                                    ? u"Replacing it loses the changes that were saved there."_qs
                                    : u"Replacing it loses what is in %1."_qs.arg(target);
    return MsgBoxZk(message, this, MessageKind::Custom, explanation, "Replace,Cancel", Answer::Cancel) ==
           Answer::Action;
}

std::optional<QString> wMainWin::ChooseSaveFile()
{
    const std::optional<FileChoice> choice =
        User().ChooseFile({.kind = FileRequest::Kind::Save,
                           .prompt = "Save File As...",
                           .folder = QuilloryGlobals::DefaultDirectory(),
                           .suggestedName = m_hasFile ? QFileInfo(m_file).fileName() : "Quillory File.qlx",
                           .filters = {FileTypes::QuilloryFileQlx.Filter()}},
                          this);
    if (!choice)
        return std::nullopt;
    if (choice->path.endsWith(kDocumentExtension, Qt::CaseInsensitive))
        return choice->path;

    // The dialog has not seen this name, so it has not asked about replacing it either. As in its own
    // question, Return keeps the file.
    const QFileInfo file(choice->path + kDocumentExtension.toString());
    if (file.exists() &&
        MsgBoxZk(u"'%1' already exists. Do you want to replace it?"_qs.arg(file.fileName()), this,
                 MessageKind::Custom, {}, "Replace,Cancel", Answer::Cancel) != Answer::Action)
        return std::nullopt;
    return file.filePath();
}

bool wMainWin::MayClose()
{
    // Quit may come from another window while a command of this one still waits for its sheet.
    for (QWidget* child : ShownChildWindows(*this)) {
        if (child->isModal()) {
            WindowMenuManager::Show(*child);
            return false;
        }
    }

    if (!m_saved) {
        WindowMenuManager::Show(*this);
        const Answer answer =
            MsgBoxZk("Do you want to save changes to '" + QFileInfo(m_file).fileName() + "' before closing?",
                     this, MessageKind::Save);
        if (answer == Answer::Cancel || (answer == Answer::Action && !MenuAction_SaveFile()))
            return false;
    }
    for (QWidget* child : ShownChildWindows(*this))
        child->close();
    return true;
}

} // namespace quillory
