#include "reports/web/WebPages.h"

#include "model/Resources.h"
#include "model/db/Variables.h"
#include "platform/Dates.h"
#include "platform/Text.h"
#include "render/ReportHtml.h"
#include "webstyles/SupportFiles.h"

namespace quillory {

using DatabaseGlobals::GetVariableBool;

WebPages::WebPages(Database& db, ReportCatalog& catalog)
    : m_db(db),
      m_catalog(catalog),
      m_names(catalog),
      m_template(SupportFiles::Text(db, SupportFile::ReportTemplate)),
      m_styleSheet(SupportFiles::Inlined(SupportFiles::Text(db, SupportFile::MasterStyles))),
      m_showDate(GetVariableBool(db, "Display Report Date", true)),
      m_showTime(GetVariableBool(db, "Display Report Time", true)),
      m_showTitle(GetVariableBool(db, "Display Report Title", true))
{
    if (GetVariableBool(db, "Use Sortable Tables", true))
        m_sortScript = "<script>" + Resources::ReportSortScript() + "</script>";
}

QString WebPages::PageBody(const ReportChoice& page)
{
    return Body(page) + CreateNextWebReport(page);
}

// Templates rely on the order: each placeholder is filled once, where it first stands in the text so far.
QString WebPages::WithBody(const ReportChoice& page, const QString& body)
{
    PageText text(m_template);
    text.Fill(u"#report#", body);
    AddPreferenceAndStyleStrings(text, page.report.Name);
    text.Fill(u"#report_links#", WebReportMenu(page));
    text.Fill(u"#subreport_links#", WebSubreportMenu(page));
    return text.Text();
}

void WebPages::LeaveOut(const ReportChoice& page)
{
    m_leftOut.insert(FileName(page));
    m_reportLinks.clear();
    m_subreportMenus.erase(page.report.ID);
}

QString WebPages::Body(const ReportChoice& choice)
{
    const StoredReport& report = choice.report;
    if (report.Type.IsText())
        return report.sqlSelect; // mark-up of the user's own
    if (report.Type.HasChooser() && !choice.entry)
        return CreateHTML(ReportTable::WithoutRows(m_db, report.ID));

    // One that ran out of time is not run again for its other pages, nor for those it is grouped into.
    if (const auto stopped = m_stoppedForTime.find(report.ID); stopped != m_stoppedForTime.end())
        throw stopped->second;
    if (!m_definitions.contains(report.ID))
        m_definitions[report.ID] = ReportDefinition::Load(m_db, report.ID);
    try {
        return CreateHTML(ReportTable::Run(m_db, m_definitions[report.ID], choice.idx()));
    } catch (const ReportFailed& failure) {
        if (failure.StoppedForTime())
            m_stoppedForTime.emplace(report.ID, failure);
        throw;
    }
}

QString WebPages::CreateNextWebReport(const ReportChoice& leader)
{
    QString text;
    for (const ReportChoice& follower : m_catalog.Followers(leader)) {
        if (const QString body = Body(follower); !body.isEmpty())
            text += "<p align='center'><b>" + EscapeHtml(follower.report.Name) + "</b></p>" + body;
    }
    return text;
}

void WebPages::AddPreferenceAndStyleStrings(PageText& text, const QString& title) const
{
    const QDateTime now = QDateTime::currentDateTime();
    text.Fill(u"#date#", m_showDate ? AbbreviatedDate(now.date()) : QString());
    text.Fill(u"#time#", m_showTime ? ShortTime(now.time()) : QString());
    text.Fill(u"#web_title#", {});
    text.Fill(u"#report_title#", m_showTitle ? EscapeHtml(title) : QString());
    text.Fill(u"#SortTableScript#", m_sortScript);
    text.Fill(SupportFiles::kImportLine, m_styleSheet);
}

QString WebPages::WebReportMenu(const ReportChoice& page)
{
    WebMenu menu;
    qsizetype selected = -1;
    qsizetype count = 0;
    for (const StoredReport& report : m_catalog.Reports()) {
        if (!report.Show)
            continue;
        const bool isOwn = report.ID == page.report.ID;
        const std::optional<QString> link = isOwn ? WebReportLinkName(page) : ReportLink(report);
        if (!link)
            continue; // it has no page to lead to
        if (isOwn)
            selected = count;
        menu.Add(*link, report.Name);
        ++count;
    }
    return menu.Html(selected);
}

// The page of the entry that the report remembers, or else the first of its pages that was made.
std::optional<QString> WebPages::ReportLink(const StoredReport& report)
{
    const auto [known, isNew] = m_reportLinks.try_emplace(report.ID);
    if (!isNew)
        return known->second;

    const ReportChoice remembered = m_catalog.Remembered(report);
    const bool hasChooser = report.Type.HasChooser();
    if (hasChooser && !remembered.entry)
        return {};
    QString link = WebReportLinkName(remembered);
    if (m_leftOut.contains(link)) {
        link.clear();
        for (const ReportChoice& choice :
             hasChooser ? m_catalog.EveryChoice(report) : QList<ReportChoice>()) {
            if (const QString name = FileName(choice); !m_leftOut.contains(name)) {
                link = name;
                break;
            }
        }
    }
    if (!link.isEmpty())
        known->second = link;
    return known->second;
}

// A Link report without a usable address leads to its own page, which shows its text.
QString WebPages::WebReportLinkName(const ReportChoice& choice) const
{
    if (choice.report.Type.kind == ReportKind::Link) {
        QString address = choice.report.LinkTarget();
        if (!address.trimmed().isEmpty() && IsSafeLinkTarget(address))
            return address;
    }
    return FileName(choice);
}

QString WebPages::WebSubreportMenu(const ReportChoice& page)
{
    if (!page.report.Type.HasChooser())
        return {};

    const auto [known, isNew] = m_subreportMenus.try_emplace(page.report.ID);
    ChooserMenu& chooser = known->second;
    if (isNew) {
        qsizetype count = 0;
        for (const ReportChoice& choice : m_catalog.EveryChoice(page.report)) {
            const QString name = FileName(choice);
            const bool made = !m_leftOut.contains(name);
            chooser.items << (made ? count++ : -1);
            if (made)
                chooser.menu.Add(name, choice.entry->text);
        }
    }
    return chooser.menu.Html(chooser.items.value(page.chooserRow, -1));
}

} // namespace quillory
