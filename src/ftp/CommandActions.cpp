#include "ftp/CommandActions.h"

#include "ftp/FTPModule.h"
#include "ftp/FTPOperations.h"

#include <utility>

namespace quillory {

using FTPModule::NameFromPath;
using FTPModule::Quote;

CommandAction::CommandAction(QString name, QString task, FTPStep step, int successCode)
    : FTPAction(std::move(name), std::move(task)), m_step(std::move(step)), m_successCode(successCode)
{
}

NextStep CommandAction::GotResponse(FTPStatus&, const FTPResponse&)
{
    Expect(m_successCode);
    return std::nullopt;
}

DirectoryAction::DirectoryAction(const QString& path)
    : CommandAction(
          "DIRECTORY", "Changing Directories",
          {FTPCommand("CWD", path.isEmpty() ? u"/"_qs : path),
           NameFromPath(path).isEmpty() ? u"Switching"_qs : "Switching to " + Quote(NameFromPath(path))},
          250)
{
}

void DirectoryAction::ReportSuccess(FTPOperations& events, const FTPStatus& status) const
{
    emit events.ChangedDirectory(status.currentDirectory, false);
}

ParentAction::ParentAction()
    : CommandAction("PARENT", "Changing Directories", {FTPCommand("CDUP"), "Switching to Parent Directory"},
                    250)
{
}

NextStep ParentAction::GotResponse(FTPStatus& status, const FTPResponse& reply)
{
    return reply.code == 200 ? std::nullopt : CommandAction::GotResponse(status, reply);
}

void ParentAction::ReportSuccess(FTPOperations& events, const FTPStatus& status) const
{
    emit events.ChangedDirectory(status.currentDirectory, true);
}

PathAction::PathAction() : CommandAction("PATH", "Getting Directory", {FTPCommand("PWD"), "Requesting"}, 257)
{
}

void PathAction::ReportSuccess(FTPOperations& events, const FTPStatus& status) const
{
    emit events.GotDirectory(status.currentDirectory);
}

MakeAction::MakeAction(const QString& path)
    : CommandAction("MAKE", "Creating New Directory...", {FTPCommand("MKD", path), "Creating " + Quote(path)},
                    257)
{
}

void MakeAction::ReportSuccess(FTPOperations& events, const FTPStatus& status) const
{
    // Taken for the name, nothing would mean the current directory, and a folder would be uploaded into that.
    const QString named = FTPModule::DirectoryFromResponse(LastResponse().message);
    const QString path = named.isEmpty() ? LastCommand().Parameter() : named;
    emit events.DirectoryCreated(FTPModule::RelativeToAbsolute(status.currentDirectory, path));
}

DeleteAction::DeleteAction(const QString& path, bool isDirectory)
    : CommandAction(
          "DELETE", isDirectory ? "Deleting Directory..." : "Deleting File...",
          {FTPCommand(isDirectory ? "RMD" : "DELE", path), "Deleting " + Quote(path.section(u'/', -1))}, 250),
      m_path(path),
      m_isDirectory(isDirectory)
{
}

void DeleteAction::ReportSuccess(FTPOperations& events, const FTPStatus&) const
{
    emit events.DeleteSuccess(m_path, m_isDirectory);
}

PermissionsAction::PermissionsAction(const QString& path, const QString& permissions)
    : CommandAction("CHMOD", "Changing Permissions...",
                    {FTPCommand("SITE CHMOD", permissions + u' ' + path), "Sending Command"}, 200),
      m_path(path),
      m_permissions(permissions)
{
}

void PermissionsAction::ReportSuccess(FTPOperations& events, const FTPStatus&) const
{
    emit events.PermissionsChanged(m_path, m_permissions);
}

RenameAction::RenameAction(QString from, QString to)
    : FTPAction("RENAME", "Renaming Item..."), m_from(std::move(from)), m_to(std::move(to))
{
}

NextStep RenameAction::SendCommand(FTPStatus&)
{
    return FTPStep{FTPCommand("RNFR", m_from), "Renaming From " + Quote(m_from)};
}

NextStep RenameAction::GotResponse(FTPStatus&, const FTPResponse&)
{
    if (LastCommand().Is(u"RNTO"))
        Expect(250);
    else if (Expect(350))
        return FTPStep{FTPCommand("RNTO", m_to), "Renaming To " + Quote(m_to)};
    return std::nullopt;
}

void RenameAction::ReportSuccess(FTPOperations& events, const FTPStatus&) const
{
    emit events.RenameSuccess(m_from, m_to);
}

RawAction::RawAction(const FTPCommand& command, const QString& task, const QString& progress)
    : FTPAction("RAW", task.isEmpty() ? u"Sending Raw Command"_qs : task),
      m_step{command, progress.isEmpty() ? command.Redacted().Text() : progress}
{
}

void RawAction::ReportSuccess(FTPOperations& events, const FTPStatus&) const
{
    emit events.CustomSuccess(LastCommand(), LastResponse());
}

} // namespace quillory
