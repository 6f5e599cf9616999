#include "reports/ReportFiles.h"

#include "model/Preferences.h"
#include "model/db/Variables.h"
#include "model/util/FileNames.h"
#include "platform/Files.h"
#include "platform/UserInterface.h"
#include "reports/ExchangeText.h"
#include "reports/ListboxToText.h"
#include "shell/FileTypes.h"

#include <QFileInfo>

namespace quillory::ReportFiles {

using namespace QuilloryGlobals;

namespace {

constexpr int kBlanksBetweenColumns = 3;

QString SuggestedName(const ReportChoice& shown, const FileType& type)
{
    const QString name = GetValidWebName(GetReportName(shown.report, shown.entry));
    return (name.isEmpty() ? "Report" : name) + type.Extensions;
}

} // namespace

void SaveReportAsAction(const ReportChoice& shown, const ReportTable& table,
                        const std::function<QString()>& webPage, QObject* window)
{
    const std::optional<FileChoice> file =
        User().ChooseFile({.kind = FileRequest::Kind::Save,
                           .prompt = "Save File As...",
                           .folder = DefaultDirectory(),
                           .suggestedName = SuggestedName(shown, FileTypesReports::WebPage),
                           .filters = FileTypesReports::All()},
                          window);
    if (!file)
        return;

    const auto endsWith = [&](QStringView end) { return file->path.endsWith(end, Qt::CaseInsensitive); };
    QString text;
    if (endsWith(u".htm") || endsWith(u".html"))
        text = webPage();
    else if (!endsWith(u"txt") && !endsWith(u"xls") && !endsWith(u"prn"))
        throw Error("Incorrect File Name. Be sure File Name has an extension associated with it (e.g. .htm). "
                    "File was not saved.");
    else if (shown.report.Type.IsText())
        text = shown.report.sqlSelect;
    else if (endsWith(u"prn"))
        text = ListboxToText::ToSpaceDelimitedText(table, kBlanksBetweenColumns);
    else
        text = ListboxToText::ToTabDelimitedText(table);
    ReplaceFile(file->path, text.toUtf8());
}

void ExportReportsDialog(Database& db, const ReportChoice& shown, const QList<RowId>& reports,
                         QObject* window)
{
    // Written first, so that nobody picks a file only to be refused.
    const QString text = ExchangeText::Write(db, reports);
    const std::optional<FileChoice> file =
        User().ChooseFile({.kind = FileRequest::Kind::Save,
                           .prompt = "Save Report As",
                           .folder = DefaultDirectory(),
                           .suggestedName = SuggestedName(shown, FileTypesReports::Text),
                           .filters = {FileTypesReports::Text.Filter()}},
                          window);
    if (!file)
        return;

    ReplaceFile(file->path, text.toUtf8());
    const QString folder = QFileInfo(UntidiedAbsolutePath(file->path)).path();
    if (DatabaseGlobals::GetVariableBool(db, "Show Files in Finder", true))
        OpenOnDesktop(QUrl::fromLocalFile(folder), window);
    DefaultDirectorySet(folder);
}

bool ImportReportsDialog(Database& db, QObject* window)
{
    const std::optional<FileChoice> file = User().ChooseFile({.prompt = "Select Report to Import",
                                                              .folder = DefaultDirectory(),
                                                              .filters = {FileTypesReports::Text.Filter()}},
                                                             window);
    if (!file)
        return false;

    const QString text = QString::fromUtf8(ReadFile(file->path));
    DefaultDirectorySet(QFileInfo(UntidiedAbsolutePath(file->path)).path());
    if (ExchangeText::Import(db, text) == 0)
        throw IncorrectReportFormat();
    return true;
}

bool RestoreDefaultReports(DocumentHost& host, QObject* window)
{
    const Question question{
        .message =
            "Are you sure you want to remove the current reports and replace them with the default reports?",
        .explanation = "This action cannot be undone.",
        .action = "Yes",
        .cancel = "Cancel"};
    if (User().Ask(question, window) != Answer::Action)
        return false;

    ExchangeText::RestoreDefaults(host.quilloryDB(), host.sport());
    return true;
}

} // namespace quillory::ReportFiles
