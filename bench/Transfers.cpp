// Bringing rows in and sending pages out, against the usual command-line tools.
#include "bench/Measure.h"
#include "ftp/FtpServer.h"
#include "ftppage/RemoteSite.h"
#include "import/DelimitedFile.h"
#include "import/ccImport.h"
#include "mainwindow/wMainWin.h"
#include "model/db/RecordText.h"
#include "platform/Files.h"
#include "tools/InventedSeason.h"

#include <QApplication>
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
    const RecordSet stats = db.Query("SELECT * FROM Stats");
    const QString file = folder.filePath("statistics.txt");
    const QString headed = folder.filePath("headed.txt");
    ReplaceFile(file, (ToDelimitedText(stats, "\t", "\n", Header::Without) + u'\n').toUtf8(), Sync::Later);
    ReplaceFile(headed, (ToDelimitedText(stats, "\t", "\n", Header::With) + u'\n').toUtf8(), Sync::Later);

    // The season's players and games are in, and its statistics come from a spreadsheet.
    QString script;
    for (const Record definition : db.Query("SELECT sql FROM sqlite_master WHERE tbl_name = 'Stats'"))
        script += definition[0].Text() + ";\n";
    db.Execute("DELETE FROM Stats");
    const QString book = folder.filePath("book.qlx");
    large->Save(book);

    // A window for each round, on the import page with the file chosen, as the user leaves it before the
    // click. The games have been looked at, so their grids are there to be refilled.
    std::vector<std::unique_ptr<wMainWin>> windows;
    for (int round = 0; round < kRounds; ++round) {
        auto& window = *windows.emplace_back(std::make_unique<wMainWin>(Document::Open(book), book));
        window.show();
        window.GoToPanel(Panel::Games);
        window.GoToPanel(Panel::Import);
        auto* page = window.findChild<ccImport*>("cclImport");
        DelimitedFile lines(headed, u'\t');
        page->OpenFromData({*lines.ReadLine(), *lines.ReadLine()}, ImportTable::Stats, true, 1);
        page->ImportFile->setText(headed);
        QApplication::processEvents();
    }

    // Until the grids have been refilled and the window painted.
    size_t round = 0;
    const auto ours = [&] {
        wMainWin& window = *windows.at(round++);
        window.findChild<ccImport*>("cclImport")->bImport->click();
        QApplication::processEvents();
        if (window.quilloryDB().QueryValue("SELECT count(*) FROM Stats").Int() != stats.RecordCount())
            throw Error("The import is not complete.");
    };
    script += ".mode tabs\n.import '" + file + "' Stats\n";
    const auto shell = [&] { Run("sqlcipher", {"-bail", ":memory:"}, script.toUtf8()); };
    Print(u"Import %1 lines + grids"_qs.arg(stats.RecordCount()), "-", Race(kRounds, ours, shell), {1.25});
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
