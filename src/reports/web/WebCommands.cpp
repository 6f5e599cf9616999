#include "reports/web/WebCommands.h"

#include "platform/UserInterface.h"
#include "reports/web/WebPages.h"
#include "webstyles/SupportFiles.h"
#include "webstyles/wCSS.h"
#include "webstyles/wTemplateEdit.h"
#include "webstyles/wViewer.h"

namespace quillory {
namespace {

QUrl WebAddress(const StoredReport& link)
{
    QUrl url(link.LinkTarget().trimmed());
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https"))
        throw Error("A link can only be previewed if its first line is an address that starts with http:// "
                    "or https://.");
    return url;
}

QString PageOf(DocumentHost& host, const StoredReport& report, QWidget* window)
{
    ReportCatalog catalog(host, window);
    return WebPages(host.quilloryDB(), catalog).CreateWebReport(catalog.Remembered(report));
}

} // namespace

void PreviewReport(DocumentHost& host, const StoredReport& report, QWidget* window)
{
    Database& db = host.quilloryDB();
    const bool shown = report.Type.kind == ReportKind::Link
                           ? wViewer::ShowAddress(WebAddress(report), db, window)
                           : wViewer::ShowPage(PageOf(host, report, window), db, window);
    if (!shown)
        User().Ask({.message = "The HTML Viewer could not be launched", .icon = Question::Icon::Caution},
                   nullptr);
}

void ModifyStylesAction(DocumentHost& host, QWidget* window)
{
    wCSS(host, window).Run();
}

void EditTemplates(DocumentHost& host, QWidget* window)
{
    (new wTemplateEdit(host, window))->show();
}

void RestoreSupportFiles(DocumentHost& host, QWidget* window)
{
    const Question question = {.message = "Are you sure you want to revert to the default support files?",
                               .explanation = "This can not be un-done once you save your file.",
                               .action = "Yes",
                               .cancel = "Cancel"};
    if (User().Ask(question, window) != Answer::Action)
        return;
    SupportFiles::RestoreDefaults(host.quilloryDB());
    host.SetSaved(false);
}

} // namespace quillory
