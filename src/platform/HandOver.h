// One program per user and preferences folder: a later start hands its documents to the program that runs.
#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace quillory {

// The socket of the program that serves these preferences, in the user's private runtime folder. Empty when
// the user has no such folder.
QString HandOverName(const QString& preferencesFolder);

enum class HandOverResult {
    Delivered, // the running program has taken the files
    NoProgram, // nothing listens, or the program closed the connection unanswered: killed, or ended
    NoAnswer,  // a program listens but did not take the message in time
};

// Gives the files, made absolute against the current folder and otherwise as given, to the program that
// listens on `name`. Without files it asks that program to bring its window forward.
HandOverResult HandOver(const QString& name, const QStringList& files, int patienceMs = 5000);

// Listens for later starts. Each one's files arrive, absolute, through Received(), never inside the socket's
// own handler, and the start is answered once Received() has returned; an empty list asks for the front
// window. Everything else a peer sends is ignored.
class HandOverServer : public QObject {
    Q_OBJECT

public:
    explicit HandOverServer(QObject* parent = nullptr);

    // Takes the name over from a program that was killed. False when a program answers on the name, or it
    // cannot be used at all. Another start may look at the same moment: see HandOverOrListen().
    bool Listen(const QString& name);
    bool IsListening() const;

    // Stops serving. A start whose message has been read but not yet answered hears nothing.
    void Close();

    // How long a peer may take to send its whole message before it is dropped.
    void SetPatience(int ms) { m_patienceMs = ms; }

signals:
    void Received(const QStringList& files);

private:
    void Accept();
    void Read(QLocalSocket* socket);
    void Deliver(QLocalSocket* socket, const QStringList& files);

    QLocalServer* m_server;
    int m_patienceMs = 5000;
    int m_peers = 0;
};

// What a start does first: it hands its files to the program that already runs and is then done (true), or
// else makes `server` listen on `name` and goes on as a program of its own (false), also when that program
// went away while the start waited for its answer. Of starts at one moment only one listens; one that waited
// `patienceMs` for the others in vain, or for a program that is busy, goes on without listening.
bool HandOverOrListen(HandOverServer& server, const QString& name, const QStringList& files,
                      int patienceMs = 5000);

} // namespace quillory
