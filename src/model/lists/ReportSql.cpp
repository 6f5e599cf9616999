#include "model/lists/ReportSql.h"

#include "model/db/SqlText.h"
#include "model/lists/ReportTables.h"
#include "model/util/Strings.h"
#include "platform/Text.h"

#include <QRegularExpression>

#include <algorithm>

namespace quillory::ReportSql {

using namespace DatabaseGlobals;

namespace {

constexpr QStringView kOperators = u"+-*/()";

// Where the first of the keywords stands at or after `from`, outside quotes and parentheses; else the end.
qsizetype FindClausePosition(const QString& sql, std::initializer_list<QStringView> keywords,
                             qsizetype from = 0)
{
    for (const SqlWord& word : SqlWords(sql)) {
        const auto matches = [&](QStringView keyword) { return EqualsNoCase(word.text, keyword); };
        if (word.position >= from && word.depth == 0 && !word.qualified &&
            std::ranges::any_of(keywords, matches))
            return word.position;
    }
    return sql.size();
}

QString Literal(const QString& text)
{
    return u'\'' + EscapeSQLData(text) + u'\'';
}

QString TotalsExpression(const ListFieldsClass& field, ReportKind kind)
{
    if (!FormatIsNumber(field.Format))
        return Literal(field.Format);
    // An Overall report's expressions are aggregates already.
    return kind > ReportKind::Overall ? AddSumToExpression(field.colExpression) : field.colExpression;
}

// What the builder writes after FROM.
QStringList BuiltFromTables()
{
    return {JoinedTables(), kPlayersTable.toString(), kGamesTable.toString()};
}

// An earlier version let a formula's comment run over the rest of the line, so that no FROM stands outside
// it. Such a statement is read by the texts that the builder wrote.
Tail ReadTailAsText(const QString& statement)
{
    for (const QString& tables : BuiltFromTables()) {
        const QString usual = " FROM " + tables;
        const qsizetype from = statement.indexOf(usual);
        if (from < 0)
            continue;
        const qsizetype start = from + usual.size();
        const qsizetype totals = statement.indexOf(" UNION ", start);
        const QString clauses = statement.mid(start, totals < 0 ? -1 : totals - start);
        return {clauses.trimmed(), totals >= 0};
    }
    return {};
}

enum class Rows { Main, Totals };

// One that is left open would take in the rest of the statement, the other columns and the totals too. The
// subject comes with its verb: "The formula of "X" has", "The additional instructions have".
void RequireClosed(const QString& sql, const QString& subject)
{
    const QStringView closer = UnclosedAtEnd(sql);
    if (closer.isEmpty() || closer == u"\n")
        return;
    const QString open = closer == u"*/" ? "a comment that is not closed with */"
                                         : "a quotation that is not closed with " + closer.toString();
    throw Error(subject + u' ' + open + u'.');
}

// A formula is one column, and leaves what follows it alone.
void RequireWholeFormula(const ListFieldsClass& field)
{
    const QString subject = "The formula of \"" + field.aliasName + "\" has";
    RequireClosed(field.colExpression, subject);
    if (HasOuterComma(field.colExpression))
        throw Error(subject + " a comma outside parentheses, as between two columns.");
}

QString BuildSQLSelect(const ListClass& report, const QString& from, Rows rows)
{
    QStringList columns;
    for (const ListFieldsClass& field : report.Fields) {
        const QString expression =
            rows == Rows::Main ? field.colExpression : TotalsExpression(field, report.Type);
        columns << EndingOwnLine(expression) + " AS " + EscapeAlias(field.aliasName);
    }
    const QString opening = rows == Rows::Main ? "SELECT " : "SELECT DISTINCT ";
    return opening + columns.join(", ") + " FROM " + from;
}

} // namespace

QString JoinedTables()
{
    QString tables = kStatsTable.toString();
    return tables.append(kPlayersJoin).append(kGamesJoin);
}

QString FromClause(Database& db, const ListClass& report)
{
    QStringList texts = {report.sqlAddOns};
    for (const ListFieldsClass& field : report.Fields)
        texts << field.colExpression;
    switch (SourceOf(db, texts)) {
    case ReportSource::Players:
        return kPlayersTable.toString();
    case ReportSource::Games:
        return kGamesTable.toString();
    case ReportSource::Joined:
        break;
    }
    return JoinedTables();
}

QString EndingOwnLine(const QString& sql)
{
    return UnclosedAtEnd(sql) == u"\n" ? sql + u'\n' : sql;
}

QStringList ColumnTrials(Database& db, const ListClass& report, const ListFieldsClass& field)
{
    RequireWholeFormula(field);
    ListClass alone = report;
    alone.Fields = {field};
    const QString from = FromClause(db, report);
    QStringList trials = {BuildSQLSelect(alone, from, Rows::Main)};
    // The totals are tried over no row, which the engine answers without reading the statistics: what it
    // refuses in them it refuses when it compiles them.
    if (report.usingTotals)
        trials << BuildSQLSelect(alone, from, Rows::Totals) + " WHERE 0";
    return trials;
}

Built Build(Database& db, const ListClass& report)
{
    for (const ListFieldsClass& field : report.Fields)
        RequireWholeFormula(field);
    RequireClosed(report.sqlAddOns, "The additional instructions have");

    const QString from = FromClause(db, report);
    Built built;
    built.parts << BuildSQLSelect(report, from, Rows::Main);
    built.statement = built.parts.last() + u' ' + report.sqlAddOns;
    if (!report.usingTotals)
        return built;

    built.statement = EndingOwnLine(built.statement);
    built.parts << BuildSQLSelect(report, from, Rows::Totals);
    const QString clauses =
        report.Type > ReportKind::Overall ? report.sqlAddOns : GetWhereClause(report.sqlAddOns);
    built.statement += " UNION ALL " + built.parts.last() + u' ' + clauses;
    return built;
}

Tail ReadTail(const QString& statement)
{
    const qsizetype from = FindClausePosition(statement, {u"FROM"});
    if (from == statement.size())
        return ReadTailAsText(statement);
    const qsizetype totals = FindClausePosition(statement, {u"UNION"}, from);

    // After a FROM clause of ours everything is the user's, a further JOIN too.
    const QStringView rest = QStringView(statement).sliced(from);
    qsizetype start = -1;
    for (const QString& tables : BuiltFromTables()) {
        if (const QString usual = "FROM " + tables; rest.startsWith(usual))
            start = from + usual.size();
    }
    if (start < 0)
        start = FindClausePosition(statement, {u"WHERE", u"GROUP", u"HAVING", u"ORDER", u"LIMIT"}, from);

    Tail tail{statement.mid(start, std::max<qsizetype>(totals - start, 0)), totals < statement.size()};
    if (tail.hasTotals && tail.clauses.endsWith(u' '))
        tail.clauses.chop(1);
    while (tail.clauses.startsWith(u' '))
        tail.clauses.remove(0, 1);
    return tail;
}

QString ForChoice(const QString& statement, RowId id)
{
    return ReplaceAll(statement, "#idx#", Globals::Str(id));
}

QString AddSumToExpression(const QString& expression)
{
    QStringList operands = Globals::MultiSplit(expression, kOperators);
    for (qsizetype at = 0; at < operands.size(); ++at) {
        if (!ContainsNoCase(operands[at], u"s."))
            continue;
        if (at == 0 || !EqualsNoCase(operands[at - 1], u"CAST")) {
            operands[at] = "sum(" + operands[at] + u')';
            continue;
        }
        operands[at - 1].prepend("sum(");
        qsizetype end = at;
        while (end < operands.size() - 1 && !ContainsNoCase(operands[end], u"As Int"))
            ++end;
        operands[end] += u')';
    }

    QString totals = operands.takeFirst();
    for (const QChar c : expression) {
        if (kOperators.contains(c))
            totals += c + operands.takeFirst();
    }
    return totals;
}

QString EscapeAlias(const QString& heading)
{
    static const QRegularExpression bare(R"(\A([A-Za-z][A-Za-z0-9]*)?\z)");
    const QString alias = heading.trimmed();
    return bare.match(alias).hasMatch() && !IsReservedWord(alias) ? alias : Literal(alias);
}

QString GetWhereClause(const QString& clauses)
{
    const qsizetype start = FindClausePosition(clauses, {u"WHERE"});
    const qsizetype end =
        FindClausePosition(clauses, {u"GROUP", u"HAVING", u"ORDER", u"LIMIT", u"UNION"}, start);
    return clauses.sliced(start, end - start).trimmed();
}

} // namespace quillory::ReportSql
