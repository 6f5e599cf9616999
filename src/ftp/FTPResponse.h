// The server's replies, and how they are cut out of the bytes that it sends.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <optional>

namespace quillory {

struct FTPResponse {
    int code = 0;
    QString message = {}; // the lines of a long reply are joined by CR
    bool partial = false; // a line that does not end its reply
    QByteArray data = {}; // what the transfer that this reply ends has fetched into memory

    static FTPResponse Parse(const QString& line);

    // Stands in for a reply when something has failed on this side.
    static FTPResponse LocalFailure(const QString& message) { return {0, message}; }
    bool IsLocalFailure() const { return code == 0; }

    // The number of a 213 reply that holds nothing else.
    std::optional<qint64> Size() const;

    // As the user reads it: the code, if there is one, and the message.
    QString Text() const;
};

class ReplyReader {
public:
    void Append(const QByteArray& bytes) { m_bytes += bytes; }

    // The next reply, once all of its lines are there.
    std::optional<FTPResponse> Next(QStringConverter::Encoding encoding);

    // Whether the unfinished reply is longer than any server has reason to make one.
    bool Overflowing() const;

private:
    QByteArray m_bytes;
    QStringList m_lines; // of the unfinished reply
    qsizetype m_linesLength = 0;
    int m_code = 0; // that opened it
};

} // namespace quillory
