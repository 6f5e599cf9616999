// Bringing rows in and sending pages out, against the usual command-line tools.
#include "bench/Measure.h"
#include "ftp/FtpServer.h"
#include "ftppage/RemoteSite.h"
#include "import/DelimitedFile.h"
#include "import/RowImport.h"
#include "model/db/RecordText.h"
#include "platform/Files.h"
#include "tools/InventedSeason.h"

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

void MeasureImport()
{
    using namespace DatabaseGlobals;
    const std::unique_ptr<Document> large = InventSeason(100, 1000);
    Database& db = large->quilloryDB();
    const QTemporaryDir folder;
    const QString file = folder.filePath("statistics.txt");
    const RecordSet stats = db.Query("SELECT * FROM Stats");
    ReplaceFile(file, (ToDelimitedText(stats, "\t", "\n", Header::Without) + u'\n').toUtf8(), Sync::Later);

    const auto ours = [&] {
        const std::unique_ptr<Document> document = Document::Create(Sport::baseball);
        Transaction transaction(document->quilloryDB());
        RowImport rows(document->quilloryDB(), {"Stats", GetTableColumnNames(db, "Stats", Key::With)});
        DelimitedFile lines(file, u'\t');
        while (std::optional<Line> line = lines.ReadLine())
            rows.Insert(std::move(*line));
        transaction.Commit();
    };
    QString script;
    for (const Record definition : db.Query("SELECT sql FROM sqlite_master WHERE tbl_name = 'Stats'"))
        script += definition[0].Text() + ";\n";
    script += ".mode tabs\n.import '" + file + "' Stats\n";
    const auto shell = [&] { Run("sqlcipher", {"-bail", ":memory:"}, script.toUtf8()); };
    Print(u"Import %1 lines"_qs.arg(stats.RecordCount()), "-", Race(kRounds, ours, shell), {1.5});
}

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
