// A report's column widths, on their way to the document, a web page or paper.
#pragma once

#include "platform/Database.h"
#include "toolkit/ColumnWidths.h"

#include <QList>
#include <QStringList>

namespace quillory {

// The form that the widths are in: shares if any is one, else percentages if any is one.
ColumnWidth::Unit CommonUnit(const QStringList& widths);

// Stores one width per field, in the fields' order. A hidden field keeps the room it would take when shown:
// its width only changes between share and percentage, to follow the form of the shown ones.
void UpdateColWidths(Database& db, RowId listID, const QStringList& widths);

// The same for a change of the mode to shares or percentages. A hidden field's width that is not yet in that
// form is converted from its stored number whatever its form: to a fifth of it as a share, or to five times
// its whole part as a percentage.
void UpdateColWidths(Database& db, RowId listID, const QStringList& widths, ColumnWidth::Unit mode);

// Whole percentages of an HTML table; 0 only for a column without a width.
QList<int> HtmlColumnWidths(const QStringList& widths);

// Points of a printed table; a column of 0 or less is not printed.
QList<int> PrintedColumnWidths(const QStringList& widths, int tableWidth);

} // namespace quillory
