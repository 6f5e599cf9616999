// Writes a report's SELECT statement from its columns, and reads its clauses back out of a stored one.
#pragma once

#include "model/lists/ListClass.h"

namespace quillory::ReportSql {

// What every report selects from.
inline constexpr QStringView kFromClause =
    u"Stats s LEFT JOIN Players p ON p.ID = s.PlayerID LEFT JOIN Games g ON g.ID = s.GameID ";

struct Built {
    QStringList parts; // the main SELECT and that of the totals, each without the additional clauses
    QString statement;
};

// Takes the columns in the order they stand in.
Built Build(const ListClass& report);

// What follows the FROM clause of a stored statement.
struct Tail {
    QString clauses;
    bool hasTotals = false;
};

Tail ReadTail(const QString& statement);

// The statement for one player or game: with the ID in the place of "#idx#".
QString ForChoice(const QString& statement, RowId id);

// The totals form of a per-row expression: s.H*1.0/s.AB becomes sum(s.H)*1.0/sum(s.AB).
QString AddSumToExpression(const QString& expression);

// A heading as it follows AS.
QString EscapeAlias(const QString& heading);

// The WHERE clause among a report's additional clauses; empty when there is none.
QString GetWhereClause(const QString& clauses);

} // namespace quillory::ReportSql
