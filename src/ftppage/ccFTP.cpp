#include "ftppage/ccFTP.h"

#include "ftp/FTPModule.h"
#include "ftppage/ConnectionSheets.h"
#include "ftppage/RemoteFileList.h"
#include "ftppage/SiteFields.h"
#include "model/Preferences.h"
#include "platform/Command.h"
#include "platform/Files.h"
#include "platform/UserInterface.h"
#include "shell/wPromptForName.h"
#include "toolkit/Controls.h"
#include "toolkit/MenuDispatch.h"
#include "toolkit/Pictures.h"
#include "toolkit/PopupMenu.h"
#include "widgets/AutoButton.h"

#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace quillory {
namespace {

QString DesktopFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(folder).isDir() ? folder : DocumentsFolder();
}

} // namespace

ccFTP::ccFTP(DocumentHost& host, RemoteSite::SiteWriter writeSite)
    : Holder({850, 502}), m_host(host), m_writeSite(std::move(writeSite)), m_site(new RemoteSite(this))
{
    using enum Lock;
    m_fields =
        Add<SiteFields>("SiteFields", {10, 70, SiteFields::kSize.width(), SiteFields::kSize.height()}, None);
    FileList = Add<RemoteFileList>("FileList", {266, 46, 564, 424}, All);
    bConnect = Add<QPushButton>("bConnect", {95, 16, 155, 40}, None);
    auto* cSetButton = Add<AutoButton>("cSetButton", {266, 16, 51, 22}, None, Pictures::popupmenu());
    auto* UpLevelButton = Add<AutoButton>("UpLevelButton", {323, 16, 37, 22}, None, Pictures::ftpUpLevel());
    pmListPath = Add<PopupMenu>("pmListPath", {366, 16, 220, 22}, None);
    stPath = Add<Label>("stPath", {266, 474, 564, 20}, LeftRight | Bottom, "", Qt::AlignLeft, kSmallTextSize);

    bConnect->setIconSize(Pictures::ftp_connect().size());
    SetLoggedIn(false);
    new ConnectionSheets(*m_site, this);

    connect(m_fields, &SiteFields::Changed, this, [this] {
        SetLoggedIn(m_offersDisconnect);
        m_host.SetSaved(false);
    });
    connect(&m_site->mySocket(), &FTPSocket::LoggedIn, this, [this] { SetLoggedIn(true); });
    connect(m_site, &RemoteSite::Listed, this, &ccFTP::ShowListing);

    ConnectCommand(bConnect, &QPushButton::clicked, this, &ccFTP::bConnect_Action);
    ConnectCommand(pmListPath, &PopupMenu::activated, this, &ccFTP::pmListPath_Change);
    ConnectCommand(UpLevelButton, &AutoButton::clicked, this,
                   [this] { m_site->List(FTPModule::ParentDirectory(m_site->myPath(), "/")); });
    ConnectCommand(cSetButton, &AutoButton::pressed, this, [=, this] {
        cSetButton->DrawPressed();
        ShowActionMenu(cSetButton, cSetButton->mapToGlobal(QPoint(0, cSetButton->height() + 5)));
    });
    ConnectCommand(FileList, &RemoteFileList::MenuRequested, this,
                   [this](QPoint at) { ShowActionMenu(FileList, at); });
    ConnectCommand(FileList, &RemoteFileList::Opened, this, &ccFTP::TakeAction);
    ConnectCommand(FileList, &RemoteFileList::Dropped, m_site, &RemoteSite::UploadItem);

    BindMenu(this, "FTPShowFTP", [this] { m_host.GoToPanel(Panel::Ftp); });
    for (const Command& command : Commands()) {
        if (command.menuItem)
            BindMenu(this, command.menuItem, command.run)
                .EnabledWhen(std::bind_front(command.isEnabled, this));
    }
}

void ccFTP::Initialize()
{
    m_fields->Load(m_host.quilloryDB());
    SetLoggedIn(m_offersDisconnect); // the button follows the loaded fields, which raised no Changed
}

void ccFTP::SavePrefs()
{
    m_fields->Save(m_host.quilloryDB());
}

std::vector<ccFTP::Command> ccFTP::Commands()
{
    return {
        {"FTPUploadReports", nullptr, &ccFTP::HasFolder,
         [this] { m_site->UploadReportsFolder(m_writeSite); }},
        {nullptr, "Upload Reports", &ccFTP::HasFolder, [this] { m_site->UploadReports(m_writeSite); }},
        {"FTPRefresh", "Refresh", &ccFTP::IsConnected, [this] { m_site->Refresh(); }, true},
        {"FTPUploadFile", "Upload File...", &ccFTP::HasFolder, [this] { UploadItem(false); }},
        {"FTPUploadFolder", "Upload Folder...", &ccFTP::HasFolder, [this] { UploadItem(true); }},
        {"FTPDownload", "Download...", &ccFTP::HasSelection, [this] { DownloadFiles(); }, true},
        {"FTPRenameItem", "Rename...", &ccFTP::HasSelection, [this] { RenameFile(); }, true},
        {"FTPDelete", "Delete", &ccFTP::HasSelection, [this] { DeleteSelectedItemsFromServer(); }},
        {"FTPCreateNewFolder", "New Folder", &ccFTP::HasFolder, [this] { CreateFolderOnServer(); }, true},
    };
}

bool ccFTP::IsConnected() const
{
    return m_site->mySocket().IsConnected();
}

bool ccFTP::HasFolder() const
{
    return IsConnected() && m_site->HasFolder();
}

bool ccFTP::HasSelection() const
{
    return FileList->ListIndex() >= 0;
}

void ccFTP::ShowActionMenu(QWidget* source, QPoint screenPoint)
{
    QList<PopupRow> rows;
    QList<std::function<void()>> handlers;
    for (const Command& command : Commands()) {
        if (command.startsGroup) {
            rows << PopupRow::Separator();
            handlers.emplace_back();
        }
        if (command.caption) {
            rows.append({.text = command.caption, .enabled = (this->*command.isEnabled)()});
            handlers << command.run;
        }
    }
    if (const std::optional<int> chosen = PopUpMenu(rows, source, screenPoint))
        handlers[*chosen]();
}

void ccFTP::bConnect_Action()
{
    if (!m_offersDisconnect) {
        m_site->Start(m_fields->Login());
        return;
    }
    m_site->Disconnect();
    SetLoggedIn(false);
    FileList->DeleteAllRows();
    pmListPath->DeleteAllRows();
}

void ccFTP::SetLoggedIn(bool loggedIn)
{
    m_offersDisconnect = loggedIn;
    bConnect->setText(loggedIn ? "Disconnect" : "Connect");
    bConnect->setIcon(loggedIn ? Pictures::ftp_stop() : Pictures::ftp_connect());
    bConnect->setEnabled(loggedIn || m_fields->NameAServer());
}

void ccFTP::ShowListing(const FTPListing& listing)
{
    stPath->setText(m_site->mySocket().Address() + listing.Path());
    FileList->ShowListing(listing);

    // The folder itself first, then those that it lies in.
    pmListPath->DeleteAllRows();
    QStringList names = listing.Path().split(u'/', Qt::SkipEmptyParts);
    for (; !names.isEmpty(); names.removeLast())
        pmListPath->AddRow(names.last(), u'/' + names.join(u'/'));
    if (pmListPath->ListCount() == 0)
        pmListPath->AddRow("/", "/");
    pmListPath->SetListIndex(0);
}

void ccFTP::pmListPath_Change()
{
    m_site->List(pmListPath->RowTag(pmListPath->ListIndex()).toString());
    pmListPath->SetListIndex(0); // it names the folder shown until another's listing has come
}

void ccFTP::TakeAction(const FTPListItem& item)
{
    if (item.IsFile())
        m_site->DownloadFile(item, DesktopFolder());
    else
        m_site->List(item.Path(), true);
}

void ccFTP::UploadItem(bool isFolder)
{
    const FileRequest request{.kind = isFolder ? FileRequest::Kind::Folder : FileRequest::Kind::Open,
                              .prompt = isFolder ? "Select Folder to Upload" : "Select File to Upload",
                              .folder = QuilloryGlobals::DefaultDirectory(),
                              .actionCaption = "Upload"};
    if (const std::optional<FileChoice> item = User().ChooseFile(request, this))
        m_site->UploadItem(item->path);
}

void ccFTP::DownloadFiles()
{
    const FileRequest request{.kind = FileRequest::Kind::Folder,
                              .prompt = "Download the selected files to...",
                              .actionCaption = "Download"};
    if (const std::optional<FileChoice> folder = User().ChooseFile(request, this))
        m_site->DownloadFiles(FileList->SelectedItems(), folder->path);
}

void ccFTP::RenameFile()
{
    const FTPListItem item = FileList->SelectedItems().value(0);
    if (const std::optional<QString> name = wPromptForName::Ask(this, "Enter New Name:", item.Name()))
        m_site->Rename(item, *name);
}

void ccFTP::DeleteSelectedItemsFromServer()
{
    if (m_host.ConfirmDelete("Item(s)"))
        m_site->Delete(FileList->SelectedItems());
}

void ccFTP::CreateFolderOnServer()
{
    if (const std::optional<QString> name = wPromptForName::Ask(this, "Enter Folder Name:", "NewFolder"))
        m_site->CreateFolder(*name);
}

} // namespace quillory
