#include "reports/web/PageNames.h"

#include "model/util/FileNames.h"
#include "model/util/Strings.h"

#include <QSet>

namespace quillory {
namespace {

constexpr QStringView WebExt = u".html";

QString PlainName(const ReportChoice& page)
{
    const QString name = QuilloryGlobals::GetValidWebName(GetReportName(page.report, page.entry));
    return name.isEmpty() ? "Report" + Globals::Str(page.report.ID) : name;
}

} // namespace

PageNames::PageNames(ReportCatalog& catalog)
{
    QSet<QString> taken;
    const auto claim = [&](Page page, const QString& name) {
        if (taken.contains(name.toLower()))
            return false;
        taken.insert(name.toLower());
        m_names.insert(page, name);
        return true;
    };

    // Numbers are given out last, so that none takes the name of a report that is really called "Totals-2".
    QList<std::pair<Page, QString>> waiting;
    for (const StoredReport& report : catalog.Reports()) {
        if (!report.Show)
            continue;
        for (const ReportChoice& choice : catalog.EveryChoice(report)) {
            const Page page(report.ID, choice.chooserRow);
            if (const QString name = PlainName(choice); !claim(page, name))
                waiting.append({page, name});
        }
    }
    for (const auto& [page, name] : waiting) {
        int number = 2;
        while (!claim(page, name + u'-' + Globals::Str(number)))
            ++number;
    }
}

QString PageNames::FileName(const ReportChoice& page) const
{
    QString name = m_names.value({page.report.ID, page.chooserRow});
    if (name.isEmpty()) // not published, but it can still be previewed
        name = PlainName(page);
    return name.append(WebExt);
}

} // namespace quillory
