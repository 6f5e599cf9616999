// Makes web pages: the document's template, filled with a report, its followers, the styles and the menus.
#pragma once

#include "render/ReportTable.h"
#include "reports/ReportCatalog.h"
#include "reports/web/PageNames.h"
#include "reports/web/PageText.h"
#include "reports/web/WebMenu.h"

#include <map>

namespace quillory {

// Serves one run: it reads the document's settings once, and changes nothing in it.
class WebPages {
public:
    WebPages(Database& db, ReportCatalog& catalog);

    // The whole text of a page. Throws ReportFailed when the report or one of its followers cannot run.
    QString CreateWebReport(const ReportChoice& page);

    QString FileName(const ReportChoice& page) const { return m_names.FileName(page); }

private:
    QString Body(const ReportChoice& choice);
    QString CreateNextWebReport(const ReportChoice& leader);
    void AddPreferenceAndStyleStrings(PageText& text, const QString& title) const;
    QString WebReportMenu(const ReportChoice& page);
    QString WebReportLinkName(const ReportChoice& choice) const;
    QString WebSubreportMenu(const ReportChoice& page);

    Database& m_db;
    ReportCatalog& m_catalog;
    PageNames m_names;
    QString m_template;
    QString m_styleSheet;
    QString m_sortScript;
    bool m_showDate;
    bool m_showTime;
    bool m_showTitle;
    std::map<RowId, ReportDefinition> m_definitions;
    std::map<RowId, ReportFailed> m_stoppedForTime;
    std::map<RowId, WebMenu> m_subreportMenus;
};

} // namespace quillory
