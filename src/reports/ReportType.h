// The text of Lists.Type: a report's kind and, after a colon, the row of the chooser that it was last shown
// for.
#pragma once

#include "model/lists/ListClass.h"

namespace quillory {

struct ReportType {
    ReportKind kind = ReportKind::Overall;
    int chooserRow = 0; // a position in the chooser, not a record's ID

    // A kind that this version does not know reads as Overall.
    static ReportType FromText(const QString& text);
    QString Text() const;

    // Shown for one player or one game at a time.
    bool HasChooser() const { return kind == ReportKind::Player || kind == ReportKind::Game; }

    // Holds a text in the place of a statement, and has no table.
    bool IsText() const { return kind == ReportKind::TextArea || kind == ReportKind::Link; }

    bool operator==(const ReportType&) const = default;
};

} // namespace quillory
