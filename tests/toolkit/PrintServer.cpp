#include "toolkit/PrintServer.h"

#include "platform/Error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>

namespace quillory {
namespace {

QString Tool(const QString& name)
{
    return QStandardPaths::findExecutable(name,
                                          {"/usr/sbin", "/usr/bin", "/usr/local/sbin", "/usr/local/bin"});
}

void Write(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw Error("Could not write " + path);
}

} // namespace

bool PrintServer::Installed()
{
    return !Tool("cupsd").isEmpty();
}

PrintServer::PrintServer()
    : m_folder(QDir::tempPath() + "/quillory-print-XXXXXX"), m_formerServer(qgetenv("CUPS_SERVER"))
{
    // Filters run as the service's own user, who has to reach the spool below this folder.
    QFile::setPermissions(m_folder.path(), QFile::permissions(m_folder.path()) | QFile::ExeGroup |
                                               QFile::ExeOther | QFile::ReadGroup | QFile::ReadOther);
    const QDir folder(m_folder.path());
    const QString socket = folder.filePath("socket");
    Write(folder.filePath("cupsd.conf"), QString(R"(Listen %1
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)")
                                             .arg(socket));
    // It makes its spool and the temporary folder there itself, but not these.
    folder.mkpath("cache");
    folder.mkpath("state");
    QString files = "FileDevice Yes\n";
    for (const auto& [directive, name] : {std::pair{"ServerRoot", "."},
                                          {"RequestRoot", "spool"},
                                          {"CacheDir", "cache"},
                                          {"StateDir", "state"},
                                          {"ErrorLog", "error_log"},
                                          {"AccessLog", "access_log"},
                                          {"PageLog", "page_log"},
                                          {"Printcap", "printcap"}})
        files += QString(directive) + ' ' + QDir::cleanPath(folder.filePath(name)) + '\n';
    Write(folder.filePath("cups-files.conf"), files);

    // The service goes with this process, even when a failed test ends it early.
    m_daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_daemon.setProcessChannelMode(QProcess::ForwardedChannels);
    m_daemon.start(Tool("cupsd"),
                   {"-f", "-c", folder.filePath("cupsd.conf"), "-s", folder.filePath("cups-files.conf")});
    if (!m_daemon.waitForStarted())
        throw Error("The print service did not start: " + m_daemon.errorString());

    for (const QDeadlineTimer deadline(20'000);; QThread::msleep(20)) {
        if (QFileInfo(socket).exists()) // it listens from the start, and answers once it is ready
            break;
        if (deadline.hasExpired() || m_daemon.state() != QProcess::Running)
            throw Error("The print service does not answer on " + socket);
    }
    qputenv("CUPS_SERVER", socket.toLocal8Bit());

    // A PDF printer whose device is a file of this folder, so that nothing lands in anyone's home.
    Run("lpadmin", {"-p", Queue(), "-E", "-v", "file://" + folder.filePath("printed"), "-P",
                    "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"});
}

PrintServer::~PrintServer()
{
    m_daemon.terminate(); // which stops the filters of a job still printing
    if (!m_daemon.waitForFinished(10'000)) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    if (m_formerServer.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", m_formerServer);
}

void PrintServer::Accept(bool accepting)
{
    Run(accepting ? "cupsaccept" : "cupsreject", {Queue()});
}

int PrintServer::Jobs()
{
    return int(Run("lpstat", {"-W", "all", "-o", Queue()}).split(u'\n', Qt::SkipEmptyParts).size());
}

QString PrintServer::Run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(Tool(tool), arguments);
    if (!process.waitForFinished(20'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw Error(tool + ' ' + arguments.join(u' ') + " failed: " + process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace quillory
