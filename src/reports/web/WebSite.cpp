#include "reports/web/WebSite.h"

#include "model/Preferences.h"
#include "model/db/Variables.h"
#include "model/util/MessageBoxes.h"
#include "platform/Files.h"
#include "platform/Yield.h"
#include "reports/web/WebPages.h"

#include <QFileInfo>

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr const char* kFolderVariable = "Web Reports AbsolutePath";

// A page of the site on its way to its file.
struct SitePage {
    ReportChoice choice;
    QString name;
    QString body;
    std::optional<QString> failure; // why it could not be made
};

// Every checked report runs before any page is written, so that no menu leads to a page that failed.
QList<SitePage> RunReports(WebPages& pages, ReportCatalog& catalog, const QString& caption,
                           Progress& progress)
{
    QList<SitePage> site;
    for (const StoredReport& report : catalog.Reports()) {
        progress.SetCaption(caption + report.Name);
        const QList<ReportChoice> choices = report.Show ? catalog.EveryChoice(report) : QList<ReportChoice>();
        for (qsizetype made = 0; made < choices.size(); ++made) {
            SitePage& page = site.emplace_back();
            page.choice = choices[made];
            page.name = pages.FileName(page.choice);
            try {
                page.body = pages.PageBody(page.choice);
            } catch (const Error& error) {
                page.failure = error.Message();
                pages.LeaveOut(page.choice);
            }
            progress.AdvancePart(static_cast<double>(made + 1) / static_cast<double>(choices.size()));
            Yield();
        }
        progress.Advance();
    }
    return site;
}

// A page whose file cannot be written is left out of the menus too, so those written before it are written
// again.
void WritePages(WebPages& pages, QList<SitePage>& site, const QString& folder)
{
    QList<SitePage*> due;
    for (SitePage& page : site) {
        if (!page.failure)
            due << &page;
    }
    while (!due.isEmpty()) {
        QList<SitePage*> written;
        qsizetype upToLastFailure = 0;
        for (SitePage* page : due) {
            try {
                // A page can be built again, and waiting for the disk would take longer than all the rest.
                ReplaceFile(ChildPath(folder, page->name), pages.WithBody(page->choice, page->body).toUtf8(),
                            Sync::Later);
                written << page;
            } catch (const FileError& error) {
                page->failure = error.Reason();
                pages.LeaveOut(page->choice);
                upToLastFailure = written.size();
            }
            Yield();
        }
        due = written.first(upToLastFailure);
    }
}

// One line for each report that has pages that failed. They mostly share their reason, so it gives one.
QStringList Failures(const QList<SitePage>& site)
{
    QStringList failures;
    for (auto page = site.begin(); page != site.end();) {
        const StoredReport& report = page->choice.report;
        QStringList failed;
        QString reason;
        for (; page != site.end() && page->choice.report.ID == report.ID; ++page) {
            if (page->failure) {
                failed << page->name;
                reason = *page->failure;
            }
        }
        if (failed.isEmpty())
            continue;
        constexpr qsizetype kMostNames = 3;
        QString names = failed.mid(0, kMostNames).join(", ");
        if (failed.size() > kMostNames)
            names += QString(" and %1 more").arg(failed.size() - kMostNames);
        failures << QString("%1 (%2): %3").arg(report.Name, names, reason);
    }
    return failures;
}

QStringList WriteSite(DocumentHost& host, const QString& folder, QObject* window)
{
    const QString caption = "Creating Reports: ";
    ReportCatalog catalog(host, window);
    WebPages pages(host.quilloryDB(), catalog);
    const auto progress = User().ShowProgress(caption, static_cast<int>(catalog.Reports().size()), window);
    QList<SitePage> site = RunReports(pages, catalog, caption, *progress);
    WritePages(pages, site, folder);
    return Failures(site);
}

} // namespace

bool CreateAllWebReports(DocumentHost& host, const QString& folder, QObject* window)
{
    const QStringList failures = WriteSite(host, folder, window);
    if (!failures.isEmpty())
        QuilloryGlobals::MsgBoxZk("Some web pages could not be created.", window, failures.join("\n\n"));
    return failures.isEmpty();
}

void BuildWebsite(DocumentHost& host, QObject* window)
{
    Database& db = host.quilloryDB();
    const QString last = GetVariable(db, kFolderVariable, DocumentsFolder());
    const auto folder =
        User().ChooseFile({.kind = FileRequest::Kind::Folder,
                           .prompt = "Choose a Folder to Save the Web Files",
                           .folder = QFileInfo(last).isDir() ? last : QuilloryGlobals::DefaultDirectory(),
                           .actionCaption = "Select Folder"},
                          window);
    if (!folder)
        return;

    SetVariable(db, kFolderVariable, folder->path);
    (void)CreateAllWebReports(host, folder->path,
                              window); // the pages that were made are worth showing either way
    if (GetVariableBool(db, "Show Files in Finder", true))
        OpenOnDesktop(QUrl::fromLocalFile(folder->path), window);
}

} // namespace quillory
