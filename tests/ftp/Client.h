// A connection that writes its events down, and what else the FTP client's tests share.
#pragma once

#include "ftp/FTPSocket.h"
#include "ftp/ScriptedFtpServer.h"
#include "support/Test.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace quillory {

// Runs the event loop until the condition holds. Unlike QTest's, it does not sleep between events.
void RunUntil(const std::function<bool()>& condition);

// Appends a line to `log` for each event that tells an outcome.
void RecordEvents(FTPOperations& source, QStringList& log);

// Files by their relative paths; a folder's path ends with "/".
using Tree = QMap<QString, QByteArray>;
void WriteTree(const QString& folder, const Tree& tree);
Tree ReadTree(const QString& folder);

class Client : public FTPSocket {
public:
    Client();

    // Waits until nothing is going on, and returns the events since the last call.
    QString Outcome();

    QStringList events;
    QStringList progress;
    FTPListing listing;
    TransferInfo file;
    qint64 done = 0;
    qint64 total = 0;
};

class Scripted : public testing::Test {
protected:
    QString LogIn(); // returns the outcome

    // The commands since the login or the last call, joined by ", ".
    QString Commands();

    ScriptedFtpServer server;
    Client client;
    QTemporaryDir local;
};

class LoggedIn : public Scripted {
protected:
    void SetUp() override;
};

} // namespace quillory
