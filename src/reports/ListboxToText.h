// A report's table as plain text: a heading line and a line per row, without the hidden columns.
#pragma once

#include "render/ReportTable.h"

namespace quillory::ListboxToText {

// Every field, the last too, is followed by a tab. Nothing is quoted.
QString ToTabDelimitedText(const ReportTable& table);

// Every column is padded to its longest text and `extra` blanks more.
QString ToSpaceDelimitedText(const ReportTable& table, int extra);

} // namespace quillory::ListboxToText
