// Makes web pages: the document's template, filled with a report, its followers, the styles and the menus.
#pragma once

#include "render/ReportTable.h"
#include "reports/ReportCatalog.h"
#include "reports/web/PageNames.h"
#include "reports/web/PageText.h"
#include "reports/web/WebMenu.h"

#include <QSet>

#include <map>

namespace quillory {

// Serves one run: it reads the document's settings once, and changes nothing in it.
class WebPages {
public:
    WebPages(Database& db, ReportCatalog& catalog);

    // The whole text of a page. Throws ReportFailed when the report or one of its followers cannot run.
    QString CreateWebReport(const ReportChoice& page) { return WithBody(page, PageBody(page)); }

    // A page comes in two steps, so that a site can run every report before it writes any menu.
    // The report's table or text and its followers'. Throws ReportFailed.
    QString PageBody(const ReportChoice& page);
    // The template filled with that body, the styles and the menus.
    QString WithBody(const ReportChoice& page, const QString& body);

    // A page of the site that could not be made: no menu leads to it from now on.
    void LeaveOut(const ReportChoice& page);

    QString FileName(const ReportChoice& page) const { return m_names.FileName(page); }

private:
    // The players or games of a report, with the row of the menu that each of its chooser's rows has.
    struct ChooserMenu {
        WebMenu menu;
        QList<qsizetype> items; // -1 for a page that is left out
    };

    QString Body(const ReportChoice& choice);
    QString CreateNextWebReport(const ReportChoice& leader);
    void AddPreferenceAndStyleStrings(PageText& text, const QString& title) const;
    QString WebReportMenu(const ReportChoice& page);
    QString WebReportLinkName(const ReportChoice& choice) const;
    std::optional<QString> ReportLink(const StoredReport& report);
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
    std::map<RowId, std::optional<QString>> m_reportLinks; // of the menu on other reports' pages
    std::map<RowId, ChooserMenu> m_subreportMenus;
    QSet<QString> m_leftOut; // file names
};

} // namespace quillory
