// A private print service on a socket of its own, with one queue, for as long as the object lives.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace quillory {

class PrintServer {
    Q_DISABLE_COPY_MOVE(PrintServer)

public:
    // Whether this machine has the print service at all.
    static bool Installed();

    // Returns when the queue Queue() takes jobs. Points this process's print library at the server. Throws
    // Error if the server will not start.
    PrintServer();
    ~PrintServer();

    static QString Queue() { return "Quillory-Test"; }

    void Accept(bool accepting);

    // The jobs the queue has had, done or not.
    int Jobs();

private:
    QString Run(const QString& tool, const QStringList& arguments);

    QTemporaryDir m_folder;
    QProcess m_daemon;
    QByteArray m_formerServer;
};

} // namespace quillory
