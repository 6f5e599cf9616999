// A report's column widths, on their way to the document, a web page or paper. A width is a share of what the
// others leave ("2*"; "*" and "" are "1*"), a percentage ("33.3%") or a number of pixels ("150").
#pragma once

#include "platform/Database.h"

#include <QList>
#include <QStringList>

namespace quillory {

// False for "0", "0%" and "0*".
bool HasWidth(const QString& width);

// Stores one width per field, in the fields' order. A hidden field keeps the room it would take when shown:
// its width only changes between share and percentage, to follow the form of the shown ones.
void UpdateColWidths(Database& db, RowId listID, const QStringList& widths);

// Whole percentages of an HTML table; 0 only for a column without a width.
QList<int> HtmlColumnWidths(const QStringList& widths);

// Points of a printed table; a column of 0 or less is not printed.
QList<int> PrintedColumnWidths(const QStringList& widths, int tableWidth);

} // namespace quillory
