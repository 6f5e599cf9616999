#include "reports/ReportPrinter.h"

#include "model/db/Variables.h"
#include "model/util/MessageBoxes.h"
#include "platform/Numbers.h"
#include "platform/UserInterface.h"
#include "platform/Yield.h"
#include "render/HeaderAndFooter.h"
#include "webstyles/CSSengine.h"
#include "webstyles/SupportFiles.h"

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr double kMargin = 0.5; // inches
constexpr int kDefaultTextSize = 9;

} // namespace

ReportPrinter::ReportPrinter(DocumentHost& host, PrintJob& job, QObject* window)
    : m_db(host.quilloryDB()),
      m_job(job),
      m_window(window),
      m_catalog(host, window),
      m_header(LoadPageText(m_db, PageText::Header)),
      m_footer(LoadPageText(m_db, PageText::Footer)),
      m_showTitle(GetVariableBool(m_db, "Display Report Title", true)),
      m_showDate(GetVariableBool(m_db, "Display Report Date", true)),
      m_showPageNumbers(GetVariableBool(m_db, "Display Page Numbers", false))
{
    const int textSize = GetVariableInt(m_db, "Print Text Size", kDefaultTextSize);
    m_tables.TextSize = textSize > 0 ? textSize : kDefaultTextSize;
    m_tables.TextFont = GetVariable(m_db, "Print Text Font", "Arial");
    m_tables.DefaultRowHeight = StoredReports::RowHeight(m_db);
    m_tables.SetMargins(kMargin, kMargin, kMargin, kMargin);
    m_texts.SetMargins(kMargin, kMargin);
    ApplyStyleSheet();
}

void ReportPrinter::ApplyStyleSheet()
{
    const CSSengine sheet(SupportFiles::Text(m_db, SupportFile::MasterStyles));
    const auto background = [&](const QString& style, const QString& otherwise) {
        const QString value = sheet.ReturnStyleValue(style, "background-color");
        return value.isEmpty() ? otherwise : value;
    };

    m_tables.EvenRowColor = background(".evenrow", "#EBEBEB");
    m_tables.OddRowColor = background(".oddRow", "#FFFFFF");
    m_tables.HdrBkgdColor = background(".tableheadings", {});
    m_tables.HdrFontColor = sheet.ReturnStyleValue(".tableheadings", "color");
    if (const int titleSize = LeadingInt(sheet.ReturnStyleValue(".title", "font-size")); titleSize > 0)
        m_tables.ReportTitleFontSize = titleSize;
}

void ReportPrinter::PrintReport(const ReportChoice& leader)
{
    m_job.NextPage();
    Print(leader, Role::Leader);
    if (leader.report.Type.IsText())
        return;
    for (const ReportChoice& follower : m_catalog.Followers(leader))
        Print(follower, Role::Follower);
}

void ReportPrinter::PrintCheckedReports()
{
    const QString caption = "Printing Reports: ";
    QList<StoredReport> checked = m_catalog.Reports();
    checked.removeIf([](const StoredReport& report) { return !report.Show; });
    const auto progress = User().ShowProgress(caption, static_cast<int>(checked.size()), m_window);
    for (const StoredReport& report : checked) {
        progress->SetCaption(caption + report.Name);
        for (const ReportChoice& choice : m_catalog.EveryChoice(report))
            PrintReport(choice);
        progress->Advance();
    }
}

void ReportPrinter::Print(const ReportChoice& choice, Role role)
{
    const StoredReport& report = choice.report;
    if (report.Type.kind == ReportKind::Link || m_failed.contains(report.ID))
        return;

    try {
        if (report.Type.kind == ReportKind::TextArea)
            PrintText(report, role);
        else
            PrintTable(choice, role);
    } catch (const ReportFailed& failure) {
        m_failed << report.ID;
        QuilloryGlobals::MsgBoxZk(failure.Message(), m_window,
                                  "The report '" + report.Name + "' will not be printed.");
    }
    Yield();
}

void ReportPrinter::PrintTable(const ReportChoice& choice, Role role)
{
    const bool leads = role == Role::Leader;
    QString title = choice.report.Name;
    if (leads && choice.entry)
        title += ": " + choice.entry->text;

    m_tables.SetHeaderAndFooter(m_showTitle ? title : QString(), leads && m_showDate, m_showPageNumbers,
                                m_header, m_footer);
    m_tables.Print(m_job, choice.Table(m_db), leads);
}

void ReportPrinter::PrintText(const StoredReport& report, Role role)
{
    m_texts.SetHeaderAndFooter(m_header, m_footer, report.Name, role == Role::Leader && m_showDate,
                               m_showPageNumbers);
    m_texts.Print(m_job, StyledText::Plain(report.sqlSelect));
}

} // namespace quillory
