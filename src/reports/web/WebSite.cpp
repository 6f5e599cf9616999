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

// Returns a line about the pages that failed, if any did. They mostly share their reason, so it gives one.
std::optional<QString> WritePages(WebPages& pages, const QList<ReportChoice>& choices, const QString& folder,
                                  Progress& progress)
{
    QStringList failed;
    QString reason;
    int written = 0;
    for (const ReportChoice& page : choices) {
        const QString name = pages.FileName(page);
        try {
            // A page can be built again, and waiting for the disk would take longer than all the rest.
            ReplaceFile(ChildPath(folder, name), pages.CreateWebReport(page).toUtf8(), Sync::Later);
        } catch (const FileError& error) {
            failed << name;
            reason = error.Reason();
        } catch (const Error& error) {
            failed << name;
            reason = error.Message();
        }
        progress.AdvancePart(static_cast<double>(++written) / static_cast<double>(choices.size()));
        Yield();
    }
    if (failed.isEmpty())
        return {};

    constexpr qsizetype kMostNames = 3;
    QString names = failed.mid(0, kMostNames).join(", ");
    if (failed.size() > kMostNames)
        names += QString(" and %1 more").arg(failed.size() - kMostNames);
    return QString("%1 (%2): %3").arg(choices.first().report.Name, names, reason);
}

QStringList WriteSite(DocumentHost& host, const QString& folder, QObject* window)
{
    const QString caption = "Creating Reports: ";
    ReportCatalog catalog(host, window);
    WebPages pages(host.quilloryDB(), catalog);
    const auto progress = User().ShowProgress(caption, static_cast<int>(catalog.Reports().size()), window);

    QStringList failures;
    for (const StoredReport& report : catalog.Reports()) {
        progress->SetCaption(caption + report.Name);
        if (report.Show) {
            if (const auto failure = WritePages(pages, catalog.EveryChoice(report), folder, *progress))
                failures << *failure;
        }
        progress->Advance();
    }
    return failures;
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
        User().OpenUrl(QUrl::fromLocalFile(folder->path));
}

} // namespace quillory
