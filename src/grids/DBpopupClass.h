// A popup menu whose rows stand for records.
#pragma once

#include "platform/RecordSet.h"
#include "toolkit/PopupMenu.h"

namespace quillory {

class DBpopupClass : public PopupMenu {
    Q_OBJECT

public:
    // For each row: its record's ID, and the same after the prefix.
    QList<RowId> id;
    QStringList link;

    // A record's first field is its ID and the second its text. No row is selected afterwards.
    void PopulatePopup(const RecordSet& records, const QString& prefix);
};

} // namespace quillory
