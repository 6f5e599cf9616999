// The file names of a web site's pages. The files and the menus that link to them both ask here.
#pragma once

#include "reports/ReportCatalog.h"

#include <QHash>

namespace quillory {

// No two published pages share a name, even on a disk that ignores letter case: the first keeps it and the
// others get "-2", "-3" and so on.
class PageNames {
public:
    explicit PageNames(ReportCatalog& catalog);

    QString FileName(const ReportChoice& page) const;

private:
    using Page = std::pair<RowId, int>; // a report and a row of its chooser

    QHash<Page, QString> m_names;
};

} // namespace quillory
