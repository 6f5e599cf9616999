// Bringing rows in and sending pages out, against the usual command-line tools.
#include "bench/Measure.h"
#include "ftp/FtpServer.h"
#include "ftppage/RemoteSite.h"
#include "platform/Files.h"

#include <QDir>
#include <QEventLoop>

namespace quillory::bench {
namespace {

constexpr int kRounds = 3;

void RunUntilIdle(RemoteSite& site, const Work& start)
{
    QEventLoop loop;
    QString failure;
    QObject::connect(&site, &RemoteSite::BecameIdle, &loop, &QEventLoop::quit);
    QObject::connect(&site, &RemoteSite::Failed, &loop, [&](const QString&, const QString& message) {
        failure = message;
        loop.quit();
    });
    start();
    loop.exec();
    if (!failure.isEmpty())
        throw Error(failure);
}

} // namespace

void MeasureUpload()
{
    constexpr int kPages = 200;
    const FtpServer server(FtpServer::Kind::Vsftpd);
    const QTemporaryDir pages;
    for (int page = 1; page <= kPages; ++page)
        ReplaceFile(pages.filePath(u"%1.html"_qs.arg(page)), QByteArray("<td>.250</td>\n").repeated(1000),
                    Sync::Later);

    // Each run logs in and fills a folder of its own.
    int runs = 0;
    const auto newFolder = [&] {
        const QString name = QString::number(++runs);
        QDir(server.Local()).mkdir(name);
        return name;
    };
    const auto ours = [&] {
        RemoteSite site;
        RunUntilIdle(site, [&] {
            site.Start({server.Host(), server.Port(), server.User(), server.Password(), false,
                        server.Remote(newFolder())});
        });
        RunUntilIdle(site, [&] { site.UploadItem(pages.path()); });
    };
    const auto curl = [&] {
        Run("curl", {"--silent", "--show-error", "--ipv4", "--noproxy", "*", "--use-ascii", "--user",
                     server.User() + u':' + server.Password(), "--upload-file",
                     pages.filePath(u"[1-%1].html"_qs.arg(kPages)),
                     u"ftp://%1:%2/%3/"_qs.arg(server.Host()).arg(server.Port()).arg(newFolder())});
    };
    Print("Upload 200 pages", "-", Race(kRounds, ours, curl), {1.5});
}

} // namespace quillory::bench
