// Query results in a form that is easy to compare.
#pragma once

#include "model/db/RecordText.h"

namespace quillory {

// One text per row, its fields joined by "|".
inline QStringList Rows(Database& db, const QString& sql)
{
    const RecordSet records = db.Query(sql);
    const QString text =
        DatabaseGlobals::ToDelimitedText(records, "|", "\x1e", DatabaseGlobals::Header::Without);
    return records.IsEmpty() ? QStringList() : text.split(u'\x1e');
}

} // namespace quillory
