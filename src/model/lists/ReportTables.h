// Which of the document's tables a report's formulas and clauses name, so that it selects from no more.
#pragma once

#include "platform/Database.h"

#include <QStringList>

namespace quillory {

enum class ReportSource {
    Joined,  // every statistics row, with its player and game
    Players, // every player, under the alias p
    Games,   // every game, under the alias g
};

// Players or Games only when the texts qualify a column by that table's alias and by no other, and every
// column that they name without one, outside their own subqueries, is found there as well as under the join:
// a column of that table, or of a table that the texts join themselves. A name that none of the three tables
// has as a column (a heading, a keyword) counts for none. Anything else keeps the join, under which an
// unqualified statistics column such as Plate is found.
ReportSource SourceOf(Database& db, const QStringList& texts);

} // namespace quillory
