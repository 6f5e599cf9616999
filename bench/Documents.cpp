// Opening, saving and publishing a whole document.
#include "bench/BareEngine.h"
#include "bench/Measure.h"
#include "mainwindow/wMainWin.h"
#include "model/lists/ReportSql.h"
#include "platform/Files.h"
#include "reports/ReportCatalog.h"
#include "reports/web/WebSite.h"

#include <QTemporaryDir>

namespace quillory::bench {
namespace {

QStringList StatementsOfSite(DocumentHost& host)
{
    QStringList statements;
    ReportCatalog catalog(host, nullptr);
    for (const StoredReport& report : catalog.Reports()) {
        for (const ReportChoice& page : report.Show ? catalog.EveryChoice(report) : QList<ReportChoice>()) {
            for (const ReportChoice& table : QList{page} + catalog.Followers(page))
                statements << ReportSql::ForChoice(table.report.sqlSelect, table.idx());
        }
    }
    return statements;
}

} // namespace

void MeasureOpenAndSave(const Book& book)
{
    Print("Open", book.name,
          Race(
              book.rounds, [&] { Document::Open(book.file); }, [&] { const BareEngine engine(book.file); }),
          {1.5});

    const QTemporaryDir folder;
    const auto document = Document::Open(book.file);
    BareEngine engine(book.file);
    const Figures times = Race(
        book.rounds, [&] { document->Save(folder.filePath("ours")); },
        [&] { engine.SaveAs(folder.filePath("floor")); });
    Print("Save", book.name, times, {1.5});
}

void MeasureWebsite(const Book& book)
{
    wMainWin window(Document::Open(book.file), book.file);
    BareEngine engine(book.file);
    const QStringList statements = StatementsOfSite(window);

    // Each run gets an empty folder, and none is cleared away while the clock runs.
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    const auto newFolder = [&] { return folders.emplace_back(std::make_unique<QTemporaryDir>())->path(); };
    const auto build = [&] {
        if (!CreateAllWebReports(window, newFolder(), nullptr))
            throw Error("The site is not complete.");
    };

    build();
    QList<std::pair<QString, QByteArray>> pages;
    for (const QFileInfo& page : QDir(folders.back()->path()).entryInfoList(QDir::Files))
        pages.append({page.fileName(), ReadFile(page.filePath())});

    const auto queryAndWrite = [&] {
        for (const QString& statement : statements)
            engine.Run(statement);
        const QString folder = newFolder();
        for (const auto& [name, bytes] : pages) {
            QFile file(ChildPath(folder, name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
                throw FileError(file.fileName(), file.errorString());
        }
    };
    Print("Build Website", book.name, Race(book.rounds, build, queryAndWrite), {2});
}

} // namespace quillory::bench
