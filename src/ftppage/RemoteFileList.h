// The FTP page's list of a remote folder.
#pragma once

#include "ftp/FTPListing.h"
#include "toolkit/Listbox.h"

namespace quillory {

class RemoteFileList : public Listbox {
    Q_OBJECT

public:
    RemoteFileList();

    void ShowListing(const FTPListing& listing);
    QList<FTPListItem> SelectedItems() const;

signals:
    void Opened(const quillory::FTPListItem& item); // by a double click or Return
    void Dropped(const QString& localPath);
    void MenuRequested(QPoint screenPoint);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    FTPListing m_listing; // an entry for each row
};

} // namespace quillory
