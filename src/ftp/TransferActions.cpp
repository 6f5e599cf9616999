#include "ftp/TransferActions.h"

#include "ftp/FTPModule.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <utility>

namespace quillory {
namespace {

using FTPModule::NameFromPath;

FTPStep ChangeInto(const QString& directory)
{
    return {FTPCommand("CWD", directory), "Changing Directories"};
}

QString Transferring(const QString& path)
{
    return "Transferring " + FTPModule::Quote(NameFromPath(path));
}

bool IsText(TransferMode mode, const QString& path)
{
    return mode == TransferMode::Automatic ? FTPModule::IsTextFile(path) : mode == TransferMode::Text;
}

} // namespace

ListAction::ListAction(QString path, bool allFiles)
    : FTPAction("LIST", "Listing..."), m_path(std::move(path)), m_allFiles(allFiles)
{
}

NextStep ListAction::SendCommand(FTPStatus& status)
{
    return m_path.isEmpty() || m_path == status.currentDirectory ? List(status) : ChangeInto(m_path);
}

NextStep ListAction::GotResponse(FTPStatus& status, const FTPResponse& reply)
{
    if (LastCommand().Is(u"LIST")) {
        if (Expect(226))
            m_listing = FTPListing(status.currentDirectory, QStringDecoder(status.encoding)(reply.data));
        return std::nullopt;
    }
    if (LastCommand().Is(u"CWD"))
        Expect(250);
    else if (status.currentDirectory.isEmpty())
        Fail(reply);
    return Failed() ? NextStep() : List(status);
}

FTPStep ListAction::List(const FTPStatus& status) const
{
    // Deletes go by the entries' paths, so there is no listing of a directory whose own path is unknown.
    if (status.currentDirectory.isEmpty())
        return {FTPCommand("PWD"), "Getting Directory"};
    return {FTPCommand("LIST", m_allFiles ? "-a" : "", FTPTransfer()),
            NameFromPath(m_path).isEmpty() ? u"Transferring List"_qs : Transferring(m_path)};
}

void ListAction::ReportSuccess(FTPOperations& events, const FTPStatus&) const
{
    emit events.ListReceived(m_listing, m_allFiles);
}

FileAction::FileAction(QString name, QString task, TransferInfo info)
    : FTPAction(std::move(name), std::move(task)), m_info(std::move(info)), m_remoteName(m_info.remotePath)
{
}

NextStep FileAction::SendCommand(FTPStatus& status)
{
    // There would be no way back to an unknown directory, so then the file is named by its whole path.
    if (status.currentDirectory.isEmpty())
        return Begin(status);

    m_remoteName = NameFromPath(m_info.remotePath);
    const QString directory = FTPModule::ParentDirectory(m_info.remotePath, status.currentDirectory);
    if (FTPModule::MatchDirectory(directory, status.currentDirectory))
        return Begin(status);

    m_initial = status.currentDirectory;
    m_state = State::Entering;
    return ChangeInto(directory);
}

NextStep FileAction::GotResponse(FTPStatus& status, const FTPResponse& reply)
{
    if (m_state == State::Entering)
        return Entered(status, reply);
    if (m_state == State::Returning)
        return std::nullopt;
    if (NextStep step = Failed() ? NextStep() : Continue(reply))
        return step;

    m_state = State::Returning;
    const std::optional<FTPCommand> back = FTPModule::ChangeDirectories(m_initial, status.currentDirectory);
    return back ? NextStep(FTPStep{*back}) : std::nullopt;
}

NextStep FileAction::Entered(const FTPStatus& status, const FTPResponse& reply)
{
    if (reply.code != 250) {
        if (!m_info.upload)
            Fail(reply);
        // A server may take files into a directory that it lets nobody enter.
        m_remoteName = m_info.remotePath;
        m_initial.clear();
    }
    m_state = State::Transferring;
    return Failed() ? NextStep() : Begin(status);
}

void FileAction::ReportSuccess(FTPOperations& events, const FTPStatus&) const
{
    emit events.FileComplete(m_info);
}

UploadAction::UploadAction(const QString& remotePath, const QString& file, const QByteArray& data,
                           TransferMode mode, bool resume)
    : FileAction("UPLOAD", "Uploading File...",
                 {.remotePath = remotePath,
                  .localPath = file,
                  .data = data,
                  .mode = mode,
                  .isText = IsText(mode, file),
                  .upload = true,
                  .resumed = resume})
{
}

FTPStep UploadAction::Begin(const FTPStatus&)
{
    return Store(Info().resumed ? "APPE" : "STOR", false, 0);
}

NextStep UploadAction::Continue(const FTPResponse& reply)
{
    const FTPCommand& last = LastCommand();
    if (last.Is(u"STOR")) {
        Expect(226);
    } else if (last.Is(u"APPE")) {
        // A server that will not append may still restart.
        if (reply.code != 226)
            return FTPStep{FTPCommand("SIZE", RemoteName())};
    } else if (last.Is(u"SIZE")) {
        if (const std::optional<qint64> size = reply.Size())
            return FTPStep{FTPCommand("REST", *size)};
        Fail(reply);
    } else if (Expect(350)) {
        return Store("STOR", true, last.Numeric());
    }
    return std::nullopt;
}

FTPStep UploadAction::Store(const QString& command, bool restarted, qint64 offset) const
{
    const FTPTransfer transfer{.upload = true,
                               .isText = Info().isText,
                               .restarted = restarted,
                               .offset = offset,
                               .file = Info().localPath,
                               .data = Info().data};
    return {FTPCommand(command, RemoteName(), transfer),
            Transferring(transfer.UsingFile() ? transfer.file : Info().remotePath)};
}

DownloadAction::DownloadAction(const QString& remotePath, const QString& file, TransferMode mode, bool resume,
                               qint64 offset)
    : FileAction("DOWNLOAD", "Downloading File...",
                 {.remotePath = remotePath,
                  .localPath = file,
                  .mode = mode,
                  .isText = IsText(mode, remotePath),
                  .resumed = resume}),
      m_offset(resume ? offset : 0)
{
}

FTPStep DownloadAction::Begin(const FTPStatus& status)
{
    if (!Info().resumed)
        return Retrieve();
    if (!Info().localPath.isEmpty())
        m_offset = QFileInfo(Info().localPath).size();

    // Servers refuse to restart in text mode, so the type cannot wait until the transfer is prepared.
    const QString type = Transfer().Type();
    return status.transferType == type ? Restart() : FTPStep{FTPCommand("TYPE", type), "Resuming Transfer"};
}

NextStep DownloadAction::Continue(const FTPResponse& reply)
{
    if (LastCommand().Is(u"TYPE"))
        return Expect(200) ? Restart() : NextStep();
    if (LastCommand().Is(u"REST"))
        return Expect(350) ? Retrieve() : NextStep();
    Expect(226);
    SetData(reply.data);
    return std::nullopt;
}

FTPTransfer DownloadAction::Transfer() const
{
    return {
        .isText = Info().isText, .restarted = Info().resumed, .offset = m_offset, .file = Info().localPath};
}

FTPStep DownloadAction::Restart() const
{
    return {FTPCommand("REST", m_offset), "Resuming Transfer"};
}

FTPStep DownloadAction::Retrieve() const
{
    return {FTPCommand("RETR", RemoteName(), Transfer()), Transferring(Info().remotePath)};
}

} // namespace quillory
