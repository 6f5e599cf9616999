// What a cell of a data-entry list accepts.
#pragma once

#include "platform/RecordSet.h"

#include <QDate>

#include <optional>

namespace quillory {

enum class CellKind { WholeNumber, Decimal, CheckBox, Text, Date };

CellKind CellKindOf(FieldType type);

// The value to store for a typed text. An emptied number is NULL, or 0 in a column that must hold one.
// Throws Error for a text that the column does not take.
Value ParseCell(const QString& text, CellKind kind, bool notNull);

// A date in the stored form or in the user's short form.
std::optional<QDate> ReadDate(const QString& text);

} // namespace quillory
