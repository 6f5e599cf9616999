#include "ftp/FTPOperations.h"

#include "ftp/CommandActions.h"
#include "ftp/DirectoryQueues.h"
#include "ftp/FTPModule.h"
#include "ftp/TransferActions.h"

namespace quillory {

void FTPOperations::ListFiles(const QString& path, bool allFiles)
{
    Perform(std::make_shared<ListAction>(path, allFiles));
}

void FTPOperations::ListFiles(bool allFiles)
{
    ListFiles({}, allFiles);
}

void FTPOperations::ChangeDirectory(const QString& path)
{
    Perform(std::make_shared<DirectoryAction>(path));
}

void FTPOperations::ChangeToParent()
{
    Perform(std::make_shared<ParentAction>());
}

void FTPOperations::GetDirectory()
{
    Perform(std::make_shared<PathAction>());
}

void FTPOperations::CreateDirectory(const QString& path)
{
    Perform(std::make_shared<MakeAction>(path));
}

void FTPOperations::Rename(const QString& from, const QString& to)
{
    Perform(std::make_shared<RenameAction>(from, to));
}

void FTPOperations::Delete(const QString& path, bool isDirectory)
{
    if (isDirectory)
        Perform(std::make_shared<DeleteDirectory>(path));
    else
        Perform(std::make_shared<DeleteAction>(path, false));
}

void FTPOperations::ChangePermissions(const QString& path, const QString& permissions)
{
    Perform(std::make_shared<PermissionsAction>(path, permissions));
}

void FTPOperations::SendCommand(const FTPCommand& command, const QString& task, const QString& progress)
{
    if (!command.Text().trimmed().isEmpty())
        Perform(std::make_shared<RawAction>(command, task, progress));
}

void FTPOperations::SendCommand(const QString& line, const QString& task, const QString& progress)
{
    SendCommand(FTPCommand::Parse(line), task, progress);
}

void FTPOperations::DownloadFile(const QString& path, const QString& file, TransferMode mode)
{
    Perform(std::make_shared<DownloadAction>(path, file, mode, false));
}

void FTPOperations::ResumeDownload(const QString& path, const QString& file, TransferMode mode)
{
    Perform(std::make_shared<DownloadAction>(path, file, mode, true));
}

void FTPOperations::ResumeDownload(const QString& path, qint64 offset, TransferMode mode)
{
    Perform(std::make_shared<DownloadAction>(path, QString(), mode, true, offset));
}

void FTPOperations::DownloadDirectory(const QString& path, const QString& folder, TransferMode mode)
{
    Perform(std::make_shared<quillory::DownloadDirectory>(path, folder, mode));
}

void FTPOperations::UploadFile(const QString& file, const QString& path, TransferMode mode)
{
    Perform(std::make_shared<UploadAction>(path, file, QByteArray(), mode, false));
}

void FTPOperations::UploadFile(const QByteArray& data, const QString& path, TransferMode mode)
{
    Perform(std::make_shared<UploadAction>(path, QString(), data, mode, false));
}

void FTPOperations::ResumeUpload(const QString& file, const QString& path, TransferMode mode)
{
    Perform(std::make_shared<UploadAction>(path, file, QByteArray(), mode, true));
}

void FTPOperations::ResumeUpload(const QByteArray& data, const QString& path, TransferMode mode)
{
    Perform(std::make_shared<UploadAction>(path, QString(), data, mode, true));
}

void FTPOperations::UploadFolder(const QString& folder, const QString& path, TransferMode mode)
{
    Perform(std::make_shared<UploadDirectory>(path, folder, mode));
}

void FTPOperations::UploadFile(const QString& file, const QString& directory, const QString& name,
                               TransferMode mode)
{
    UploadFile(file, FTPModule::RelativeToAbsolute(directory, name), mode);
}

void FTPOperations::UploadFile(const QByteArray& data, const QString& directory, const QString& name,
                               TransferMode mode)
{
    UploadFile(data, FTPModule::RelativeToAbsolute(directory, name), mode);
}

void FTPOperations::ResumeUpload(const QString& file, const QString& directory, const QString& name,
                                 TransferMode mode)
{
    ResumeUpload(file, FTPModule::RelativeToAbsolute(directory, name), mode);
}

void FTPOperations::ResumeUpload(const QByteArray& data, const QString& directory, const QString& name,
                                 TransferMode mode)
{
    ResumeUpload(data, FTPModule::RelativeToAbsolute(directory, name), mode);
}

void FTPOperations::UploadFolder(const QString& folder, const QString& directory, const QString& name,
                                 TransferMode mode)
{
    UploadFolder(folder, FTPModule::RelativeToAbsolute(directory, name), mode);
}

} // namespace quillory
