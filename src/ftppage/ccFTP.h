// The FTP page: the site's settings, a browser of its folders, and publishing the reports there.
#pragma once

#include "ftppage/RemoteSite.h"
#include "model/DocumentHost.h"
#include "toolkit/Holder.h"

class QPushButton;

namespace quillory {

class Label;
class PopupMenu;
class RemoteFileList;
class SiteFields;

class ccFTP : public Holder {
    Q_OBJECT

public:
    ccFTP(DocumentHost& host, RemoteSite::SiteWriter writeSite);

    void Initialize();
    void SavePrefs();

private:
    // What the FTP menu and the action menu offer, and when.
    struct Command {
        const char* menuItem; // in the FTP menu
        const char* caption;  // in the action menu
        bool (ccFTP::*isEnabled)() const;
        std::function<void()> run;
        bool startsGroup = false;
    };
    std::vector<Command> Commands();
    bool IsConnected() const;
    bool HasFolder() const;
    bool HasSelection() const;
    void ShowActionMenu(QWidget* source, QPoint screenPoint);

    void bConnect_Action();
    void SetLoggedIn(bool loggedIn);
    void ShowListing(const FTPListing& listing);
    void pmListPath_Change();
    void TakeAction(const FTPListItem& item);

    void UploadItem(bool isFolder);
    void DownloadFiles();
    void RenameFile();
    void DeleteSelectedItemsFromServer();
    void CreateFolderOnServer();

    DocumentHost& m_host;
    RemoteSite::SiteWriter m_writeSite;
    RemoteSite* m_site;
    bool m_offersDisconnect = false; // it still does after the connection has been lost

    SiteFields* m_fields;
    RemoteFileList* FileList;
    QPushButton* bConnect;
    PopupMenu* pmListPath;
    Label* stPath;
};

} // namespace quillory
