// The players or games that a report can be shown for, worded, filtered and ordered by the preferences.
#pragma once

#include "model/DocumentHost.h"
#include "reports/StoredReports.h"

#include <optional>

class QObject;

namespace quillory {

struct ChooserEntry {
    RowId id = 0;
    QString text = {};

    bool operator==(const ChooserEntry&) const = default;
};

// None for a kind without a chooser. A preference that the database refuses is reported, over `window`, and
// set back: a filter to none, a format or an order to its default. Either marks the document changed.
QList<ChooserEntry> ChooserEntries(DocumentHost& host, ReportKind kind, QObject* window);

// The row that stands for a remembered one: itself, the first when the chooser has since become too short,
// and -1 when the chooser is empty.
int ChooserRow(const QList<ChooserEntry>& entries, int remembered);

// What files are named after: the report's name, followed by the record's ID if it is shown for one.
QString GetReportName(const StoredReport& report, const std::optional<ChooserEntry>& entry);

} // namespace quillory
