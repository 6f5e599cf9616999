// The actions that need no data connection.
#pragma once

#include "ftp/FTPAction.h"

#include <QString>

#include <optional>

namespace quillory {

// One command, which succeeds with one reply code.
class CommandAction : public FTPAction {
protected:
    CommandAction(QString name, QString task, FTPStep step, int successCode);

    NextStep SendCommand(FTPStatus&) override { return m_step; }
    NextStep GotResponse(FTPStatus& status, const FTPResponse& reply) override;

private:
    FTPStep m_step;
    int m_successCode;
};

class DirectoryAction : public CommandAction {
public:
    explicit DirectoryAction(const QString& path);
    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;
};

class ParentAction : public CommandAction {
public:
    ParentAction();
    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;

private:
    NextStep GotResponse(FTPStatus& status, const FTPResponse& reply) override;
};

class PathAction : public CommandAction {
public:
    PathAction();
    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;
};

class MakeAction : public CommandAction {
public:
    explicit MakeAction(const QString& path);
    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;
};

// A directory must be empty; DeleteDirectory empties it first.
class DeleteAction : public CommandAction {
public:
    DeleteAction(const QString& path, bool isDirectory);
    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;

    const QString& RemotePath() const { return m_path; }
    bool IsDirectory() const { return m_isDirectory; }

private:
    QString m_path;
    bool m_isDirectory;
};

class PermissionsAction : public CommandAction {
public:
    PermissionsAction(const QString& path, const QString& permissions);
    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;

    const QString& RemotePath() const { return m_path; }
    const QString& NewPermissions() const { return m_permissions; }

private:
    QString m_path;
    QString m_permissions;
};

class RenameAction : public FTPAction {
public:
    RenameAction(QString from, QString to);
    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;

    const QString& RenameFrom() const { return m_from; }
    const QString& RenameTo() const { return m_to; }

private:
    NextStep SendCommand(FTPStatus& status) override;
    NextStep GotResponse(FTPStatus& status, const FTPResponse& reply) override;

    QString m_from;
    QString m_to;
};

// A caller's own command. Whatever the server answers is a success, for the caller to judge.
class RawAction : public FTPAction {
public:
    RawAction(const FTPCommand& command, const QString& task, const QString& progress);
    void ReportSuccess(FTPOperations& events, const FTPStatus& status) const override;

private:
    NextStep SendCommand(FTPStatus&) override { return m_step; }
    NextStep GotResponse(FTPStatus&, const FTPResponse&) override { return std::nullopt; }

    FTPStep m_step;
};

} // namespace quillory
