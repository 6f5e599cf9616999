// The web site as the FTP page works on it: a connection, the folder last listed, and what can be done there.
#pragma once

#include "ftp/FTPListing.h"
#include "ftp/FTPSocket.h"

#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace quillory {

// Needs no widget. Work that is asked for while the connection is closed or busy is dropped; so is work in
// the current folder until a listing has said which that is. Whatever changes the site lists it again.
class RemoteSite : public QObject {
    Q_OBJECT

public:
    struct Login {
        QString server;
        int port = FTPSocket::kDefaultPort;
        QString user = {}; // none logs in anonymously
        QString password = {};
        bool secure = false;
        QString path = {}; // listed first
    };

    // Writes the web pages into a folder and returns whether they are complete.
    using SiteWriter = std::function<bool(const QString& folder)>;

    explicit RemoteSite(QObject* parent = nullptr);
    ~RemoteSite() override;

    FTPSocket& mySocket() { return m_socket; }
    bool IsReady() const { return m_socket.IsLoggedIn() && m_socket.IsIdle(); }
    bool HasFolder() const { return m_listing.has_value(); }
    QString myPath() const { return m_listing ? m_listing->Path() : QString(); }

    void Start(const Login& login);
    void Disconnect();
    void AbortTransfer();

    void List(const QString& path, bool allFiles = false);
    void Refresh();

    void UploadItem(const QString& localPath); // a file, or a folder with all in it
    void DownloadFile(const FTPListItem& file, const QString& localFolder);
    void DownloadFiles(const QList<FTPListItem>& items, const QString& localFolder);
    void Delete(const QList<FTPListItem>& items);

    // Both throw Error for a name that is not one of this folder.
    void Rename(const FTPListItem& item, const QString& name);
    void CreateFolder(const QString& name);

    // As the folder "quillory", which replaces the earlier one; or loose, each page replacing its namesake.
    void UploadReportsFolder(const SiteWriter& writeSite);
    void UploadReports(const SiteWriter& writeSite);

signals:
    void Listed(const quillory::FTPListing& visible);
    void Failed(const QString& title, const QString& message);
    void BecameIdle();

private:
    bool CanWorkInFolder() const { return IsReady() && HasFolder(); }
    void QueueCompleted(const FTPQueue& queue);
    void OperationCompleted();
    std::optional<QString> WriteSite(const SiteWriter& writeSite);
    void DropPagesWhenIdle();
    const FTPListItem* FindListed(const QString& name) const;

    FTPSocket m_socket;
    QString m_startPath;
    std::optional<FTPListing> m_listing;    // of this session, without its hidden entries
    std::optional<QString> m_queueFailure;  // told once the folder has been listed again
    std::optional<QTemporaryDir> m_scratch; // the pages of the upload under way, removed when it ends
    bool m_writingSite = false;
};

} // namespace quillory
