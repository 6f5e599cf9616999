// One command of the control connection, and what it sends or fetches over a data connection.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quillory {

struct FTPTransfer {
    bool upload = false;
    bool isText = true;
    bool restarted = false; // the server has been told `offset` with REST; a download continues its file
    qint64 offset = 0;      // how many bytes the receiving side already has
    QString file = {};      // the local side; without one, the bytes are in memory
    QByteArray data = {};   // what an upload without a file sends

    bool UsingFile() const { return !file.isEmpty(); }
    QString Type() const { return isText ? "A" : "I"; } // the parameter of TYPE
};

class FTPCommand {
public:
    FTPCommand() = default;
    explicit FTPCommand(QString command, QString parameter = {});
    FTPCommand(QString command, qint64 parameter);
    FTPCommand(QString command, QString parameter, FTPTransfer transfer);

    // Cuts a line at its first blank.
    static FTPCommand Parse(const QString& line);

    const QString& Command() const { return m_command; }
    bool Is(QStringView command) const; // in any letter case
    const QString& Parameter() const { return m_parameter; }
    bool HasParameter() const { return !m_parameter.isEmpty(); }
    qint64 Numeric() const; // the number that the parameter starts with
    const std::optional<FTPTransfer>& Transfer() const { return m_transfer; }

    // The connection sends an internal command of its own accord, and keeps the reply to itself.
    bool Internal() const { return m_internal; }
    FTPCommand AsInternal() const;

    // The line as it is written, without its end.
    QString Text() const;

    // The command as it may be passed on to others: without a password.
    FTPCommand Redacted() const;

private:
    QString m_command;
    QString m_parameter;
    std::optional<FTPTransfer> m_transfer;
    bool m_internal = false;
};

// The count of bytes that a server's text starts with; 0 when it starts with none that a file could have.
qint64 LeadingCount(QStringView text);

} // namespace quillory
