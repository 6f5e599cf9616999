// A real FTP server on loopback, serving a temporary folder for as long as the object lives.
#pragma once

#include <QProcess>
#include <QSslConfiguration>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace quillory {

class FtpServer {
    Q_DISABLE_COPY_MOVE(FtpServer)

public:
    enum class Kind { Vsftpd, Pyftpdlib };
    enum class Guests { Refused, Admitted };

    // Returns when the server accepts connections, plain and with explicit TLS. Throws Error if it will not
    // start.
    explicit FtpServer(Kind kind, Guests guests = Guests::Refused);
    ~FtpServer();

    QString Host() const { return "localhost"; } // the certificate is not good for 127.0.0.1
    int Port() const { return m_port; }
    const QString& User() const { return m_user; }
    const QString& Password() const { return m_password; }

    // Something in the served folder, as this machine and as the server name it. The login lands in Remote().
    // Stay below it: vsftpd cannot shut itself in without privileges, so its "/" is the machine's.
    QString Local(const QString& relative = {}) const;
    QString Remote(const QString& relative = {}) const;

    // Makes this process trust the server's certificate while the object lives.
    void TrustCertificate();

    // Ends the server and its connections without a word.
    void Kill();

private:
    QTemporaryDir m_work;
    QProcess m_process;
    int m_port = 0;
    QString m_user;
    QString m_password;
    QString m_home;
    std::optional<QSslConfiguration> m_formerTrust;
};

} // namespace quillory
