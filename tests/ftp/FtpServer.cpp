#include "ftp/FtpServer.h"

#include "ftp/FTPModule.h"
#include "ftp/FTPSocket.h"
#include "platform/Error.h"

#include <QDir>
#include <QSslCertificate>
#include <QUuid>

namespace quillory {

FtpServer::FtpServer(Kind kind, Guests guests) : m_password(QUuid::createUuid().toString(QUuid::Id128))
{
    QDir().mkdir(Local());
    QStringList arguments{FTP_SERVER_SCRIPT, kind == Kind::Vsftpd ? "vsftpd" : "pyftpdlib", Local(),
                          m_work.path(), m_password};
    if (guests == Guests::Admitted)
        arguments << "--anonymous-password" << FTPSocket::kAnonymousPassword;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("/usr/bin/python3", arguments); // the one that sees the system's packages

    const auto nextLine = [this] {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(120'000))
                throw Error("The FTP server did not start: " + m_process.errorString());
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    };
    m_port = nextLine().toInt();
    m_user = nextLine();
    m_home = nextLine();
}

FtpServer::~FtpServer()
{
    Kill();
    if (m_formerTrust)
        QSslConfiguration::setDefaultConfiguration(*m_formerTrust);
}

QString FtpServer::Local(const QString& relative) const
{
    return QDir(m_work.filePath("site")).filePath(relative);
}

QString FtpServer::Remote(const QString& relative) const
{
    return relative.isEmpty() ? m_home : FTPModule::RelativeToAbsolute(m_home, relative);
}

void FtpServer::TrustCertificate()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!m_formerTrust)
        m_formerTrust = configuration;
    configuration.addCaCertificates(QSslCertificate::fromPath(m_work.filePath("certificate.pem")));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void FtpServer::Kill()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

} // namespace quillory
