// What the connection and its actions know about a session, from the login to the disconnect.
#pragma once

#include <QString>
#include <QStringConverter>

namespace quillory {

struct FTPStatus {
    bool loggedIn = false;
    QString currentDirectory; // empty while the server has not told
    QString transferType;     // the last that the server accepted: "A" or "I"
    QStringConverter::Encoding encoding = QStringConverter::Latin1;

    // For a sequence that reports several transfers as one: while `transferMax` is above 0, progress counts
    // from `transferOffset` towards it.
    qint64 transferOffset = 0;
    qint64 transferMax = 0;
};

} // namespace quillory
