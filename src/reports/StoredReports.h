// The document's reports as table Lists holds them, and the changes that need no editor. Each change is all
// or nothing; marking the document changed is the caller's part.
#pragma once

#include "reports/ReportType.h"

#include <optional>

namespace quillory {

// One row of the report list.
struct StoredReport {
    RowId ID = 0;
    QString Name = {};
    ReportType Type = {};
    bool Show = false; // checked for printing and publishing
    bool groupWithNext = false;
    QString sqlSelect = {}; // the statement; for a Text Area or a Link, the text

    // The first line of a Link report's text.
    QString LinkTarget() const;
};

namespace StoredReports {

// In the order of the report list.
QList<StoredReport> Load(Database& db);
std::optional<StoredReport> Find(Database& db, RowId report);

// Of every report's rows, on screen and on paper; -1 follows the text size.
int RowHeight(Database& db);

void SetShown(Database& db, const QList<RowId>& reports, bool shown);
void SetType(Database& db, RowId report, ReportType type);
void SetText(Database& db, RowId report, const QString& text);

// Numbers the reports in this order.
void Reorder(Database& db, const QList<RowId>& reports);

void Remove(Database& db, const QList<RowId>& reports);

// Copies a report with its fields, and returns the copy's ID.
RowId Duplicate(Database& db, RowId report);

// Numbers a report's fields in this order and rebuilds its statement. Throws Error, and then both are as
// they were.
void ReorderFields(Database& db, RowId report, const QList<RowId>& fields);

// Stores the Show flags of these fields.
void StoreFieldsShown(Database& db, const QList<ListFieldsClass>& fields);

} // namespace StoredReports

} // namespace quillory
