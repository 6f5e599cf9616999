// Writes a report's SELECT statement from its columns, and reads its clauses back out of a stored one.
#pragma once

#include "model/lists/ListClass.h"

namespace quillory::ReportSql {

// The tables under the aliases that formulas use: "s." Stats, "p." Players, "g." Games.
inline constexpr QStringView kStatsTable = u"Stats s ";
inline constexpr QStringView kPlayersJoin = u"LEFT JOIN Players p ON p.ID = s.PlayerID ";
inline constexpr QStringView kGamesJoin = u"LEFT JOIN Games g ON g.ID = s.GameID ";
inline constexpr QStringView kPlayersTable = u"Players p ";
inline constexpr QStringView kGamesTable = u"Games g ";

// Every statistics row with its player and game, under those aliases.
QString JoinedTables();

// What a report selects from, after FROM. One that names only players, or only games, in its columns and
// clauses lists all of them; any other takes every statistics row with its player and game.
QString FromClause(Database& db, const ListClass& report);

// The text with a comment that runs to the end of its last line ended there, so that what follows it in a
// statement stays outside the comment.
QString EndingOwnLine(const QString& sql);

struct Built {
    QStringList parts; // the main SELECT and that of the totals, each without the additional clauses
    QString statement;
};

// The main SELECT of the report with this column alone, over the tables that the whole report reads, and with
// totals the SELECT of its totals too: the column as the report runs it. Throws Error for a formula that
// would take what follows it into a comment or a quotation, or that would be more than one column, as Build
// does.
QStringList ColumnTrials(Database& db, const ListClass& report, const ListFieldsClass& field);

// Takes the columns in the order they stand in. Throws Error for a formula or clauses that would take what
// follows them into a comment or a quotation, and for a formula that would be more than one column.
Built Build(Database& db, const ListClass& report);

// What follows the FROM clause of a stored statement.
struct Tail {
    QString clauses;
    bool hasTotals = false;
};

Tail ReadTail(const QString& statement);

// The statement for one player or game: with the ID in the place of "#idx#".
QString ForChoice(const QString& statement, RowId id);

// The columns whose values a totals row adds up: those of the table that gives the report its rows.
struct SummedColumns {
    QString alias = "s";
    QStringList names = {}; // in lower case: those that a formula may name without the alias
};

// The totals form of a per-row expression: s.H*1.0/s.AB becomes sum(s.H)*1.0/sum(s.AB). The operands stand
// between + - * / ( ) and commas, outside quotes and comments. One that names a summed column is summed
// whole, with a CAST, CASE … END, subquery or IN list that it holds, so a CASE totals as the sum of its rows'
// values; one that aggregates already stays as it is, as do the other arguments of a function.
QString AddSumToExpression(const QString& expression, const SummedColumns& columns = {});

// A heading as it follows AS.
QString EscapeAlias(const QString& heading);

// The WHERE clause among a report's additional clauses; empty when there is none.
QString GetWhereClause(const QString& clauses);

} // namespace quillory::ReportSql
