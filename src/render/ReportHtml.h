// A report as an HTML table, for web pages and exports.
#pragma once

#include "render/ReportTable.h"

namespace quillory {

struct HtmlTableOptions {
    bool table_is_sortable = true; // marks the table for the page's sort script
    bool headings = true;
    int first = 0;
    int last = -1; // -1 is the last row
};

// The totals follow as a table of their own, which sorting leaves alone. All texts are escaped.
QString CreateHTML(const ReportTable& table, const HtmlTableOptions& options = {});

// Whether a published link may lead there: a relative address, or one of http, https, ftp, mailto and tel.
bool IsSafeLinkTarget(const QString& target);

} // namespace quillory
