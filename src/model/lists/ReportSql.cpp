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

// What separates the operands of a totals form.
constexpr QStringView kOperators = u"+-*/(),";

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

// An Overall report over the statistics aggregates them already. Any other report's rows are its table's own,
// which its totals add up.
QString TotalsExpression(const ListFieldsClass& field, ReportKind kind, ReportSource source,
                         const SummedColumns& summed)
{
    if (!FormatIsNumber(field.Format))
        return Literal(field.Format);
    if (kind <= ReportKind::Overall && source == ReportSource::Joined)
        return field.colExpression;
    return AddSumToExpression(field.colExpression, summed);
}

SummedColumns SummedBy(Database& db, ReportSource source)
{
    const auto [alias, table] = source == ReportSource::Players ? std::pair("p", "Players")
                                : source == ReportSource::Games ? std::pair("g", "Games")
                                                                : std::pair("s", "Stats");
    SummedColumns summed{alias};
    for (const ColumnSchema& column : db.FieldSchema(table))
        summed.names << column.ColumnName.toLower();
    return summed;
}

ReportSource SourceOfReport(Database& db, const ListClass& report)
{
    QStringList texts = {report.sqlAddOns};
    for (const ListFieldsClass& field : report.Fields)
        texts << field.colExpression;
    return SourceOf(db, texts);
}

QString TablesOf(ReportSource source)
{
    switch (source) {
    case ReportSource::Players:
        return kPlayersTable.toString();
    case ReportSource::Games:
        return kGamesTable.toString();
    case ReportSource::Joined:
        break;
    }
    return JoinedTables();
}

// A stretch of an expression's text.
struct Span {
    qsizetype start = 0;
    qsizetype end = 0;

    bool Holds(qsizetype position) const { return position >= start && position < end; }
};

// A piece of a totals form: an operand, or an operator or comment between two of them.
struct Piece {
    Span span;
    bool operand = true;
    bool aggregates = false; // it calls an aggregate function
};

// Just after the parenthesis that closes the one at `open`; the end when none does.
qsizetype AfterGroup(QStringView sql, qsizetype open)
{
    int depth = 0;
    for (qsizetype at = open; at < sql.size();) {
        if (const qsizetype end = EndOfQuotation(sql, at); end > at) {
            at = end;
            continue;
        }
        if (sql[at] == u'(')
            ++depth;
        else if (sql[at] == u')' && --depth == 0)
            return at + 1;
        ++at;
    }
    return sql.size();
}

bool StartsSubquery(QStringView group)
{
    const QList<SqlWord> words = SqlWords(group.sliced(1));
    const auto opens = [&](QStringView keyword) { return EqualsNoCase(words.front().text, keyword); };
    return !words.isEmpty() && words.front().depth == 0 && !words.front().qualified &&
           (opens(u"SELECT") || opens(u"WITH") || opens(u"VALUES"));
}

// min and max of several arguments choose among them, while those of one aggregate.
bool IsAggregateCall(QStringView name, QStringView group)
{
    for (const QStringView aggregate : {u"count", u"sum", u"total", u"avg", u"group_concat"}) {
        if (EqualsNoCase(name, aggregate))
            return true;
    }
    if (!EqualsNoCase(name, u"min") && !EqualsNoCase(name, u"max"))
        return false;
    const QStringView arguments = group.sliced(1);
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        if (const qsizetype end = EndOfQuotation(arguments, at); end > at)
            at = end - 1;
        else if (arguments[at] == u'(')
            at = AfterGroup(arguments, at) - 1;
        else if (arguments[at] == u',')
            return false;
    }
    return true;
}

bool IsNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The name that a parenthesis follows in `text`, when the text ends with one.
QStringView TrailingName(QStringView text)
{
    qsizetype start = text.size();
    while (start > 0 && IsNameCharacter(text[start - 1]))
        --start;
    return text.sliced(start);
}

// Whether a CASE begins at `at`, as a word of its own.
bool StartsCase(QStringView sql, qsizetype at)
{
    const QStringView word = sql.sliced(at).first(std::min<qsizetype>(4, sql.size() - at));
    const bool before = at > 0 && (IsNameCharacter(sql[at - 1]) || sql[at - 1] == u'.');
    const bool after = at + 4 < sql.size() && IsNameCharacter(sql[at + 4]);
    return !before && !after && EqualsNoCase(word, u"CASE");
}

// Just after the END of the CASE that begins at `at`; the end when none closes it.
qsizetype AfterCase(QStringView sql, qsizetype at)
{
    int open = 0;
    for (const SqlWord& word : SqlWords(sql.sliced(at))) {
        if (word.depth > 0 || word.qualified)
            continue;
        if (EqualsNoCase(word.text, u"CASE"))
            ++open;
        else if (EqualsNoCase(word.text, u"END") && --open == 0)
            return at + word.position + word.text.size();
    }
    return sql.size();
}

// The operands stop at the operators and comments outside quotes. A subquery, a call of an aggregate function
// or of CAST, a CASE … END, and a parenthesis that carries on what stands before it in the operand (the list
// of an IN, the right side of a comparison) belong whole to the operand that they stand in.
QList<Piece> SplitOperands(QStringView expression, QList<Span>& subqueries)
{
    QList<Piece> pieces;
    Piece operand;
    const auto separate = [&](qsizetype start, qsizetype end) {
        operand.span.end = start;
        pieces << operand << Piece{{start, end}, false};
        operand = Piece{{end, end}};
    };
    // What the operand takes in whole may still aggregate, or hold subqueries of its own.
    const auto takeWhole = [&](qsizetype start, qsizetype end) {
        QList<Span> inner;
        for (const Piece& piece : SplitOperands(expression.sliced(start, end - start), inner))
            operand.aggregates = operand.aggregates || piece.aggregates;
        for (const Span span : inner)
            subqueries << Span{span.start + start, span.end + start};
        return end;
    };
    for (qsizetype at = 0; at < expression.size();) {
        const QStringView rest = expression.sliced(at);
        if (const qsizetype end = EndOfQuotation(expression, at); end > at) {
            if (rest.startsWith(u"--") || rest.startsWith(u"/*"))
                separate(at, end);
            at = end;
            continue;
        }
        if (StartsCase(expression, at)) {
            at = takeWhole(at + 4, AfterCase(expression, at));
            continue;
        }
        if (rest.front() == u'(') {
            const qsizetype end = AfterGroup(expression, at);
            const QStringView group = expression.sliced(at, end - at);
            const QStringView before =
                expression.sliced(operand.span.start, at - operand.span.start).trimmed();
            const QStringView name = TrailingName(before);
            const bool aggregate = IsAggregateCall(name, group);
            const bool subquery = !aggregate && StartsSubquery(group);
            if (aggregate || subquery) {
                if (subquery)
                    subqueries << Span{at, end};
                operand.aggregates = operand.aggregates || aggregate;
                at = end;
                continue;
            }
            if (EqualsNoCase(name, u"CAST") || before.size() > name.size()) {
                at = takeWhole(at, end);
                continue;
            }
        }
        if (kOperators.contains(rest.front()))
            separate(at, at + 1);
        ++at;
    }
    operand.span.end = expression.size();
    return pieces << operand;
}

QChar CharacterAfter(QStringView sql, qsizetype position)
{
    while (position < sql.size() && sql[position].isSpace())
        ++position;
    return position < sql.size() ? sql[position] : QChar();
}

// The words of the expression that name a summed column: the alias before its ".", or a column named without
// it outside the subqueries, which have columns of their own.
QList<qsizetype> SummedWords(QStringView expression, const QList<Span>& subqueries,
                             const SummedColumns& columns)
{
    QList<qsizetype> positions;
    const QList<SqlWord> words = SqlWords(expression, QuotedNames::Include);
    for (qsizetype at = 0; at < words.size(); ++at) {
        const SqlWord& word = words[at];
        if (word.qualified)
            continue;
        const qsizetype end = word.position + word.text.size() + (word.quoted ? 1 : 0);
        const QChar after = CharacterAfter(expression, end);
        const bool isAlias = !word.quoted && EqualsNoCase(word.text, columns.alias) &&
                             end < expression.size() && expression[end] == u'.';
        const bool inSubquery =
            std::ranges::any_of(subqueries, [&](Span s) { return s.Holds(word.position); });
        const bool named = at > 0 && (EqualsNoCase(words[at - 1].text, u"AS") ||
                                      EqualsNoCase(words[at - 1].text, u"COLLATE"));
        const bool isColumn = !inSubquery && after != u'(' && after != u'.' && !named &&
                              columns.names.contains(word.text.toString().toLower());
        if (isAlias || isColumn)
            positions << word.position;
    }
    return positions;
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

// One totals row adds up all the rows that the report lists. An Overall report's totals keep its condition;
// those of a Player or Game report keep also its joins and a condition that runs over several lines. Neither
// keeps a grouping, which would give a totals row for each group.
QString TotalsClauses(const ListClass& report)
{
    if (report.Type <= ReportKind::Overall)
        return GetWhereClause(report.sqlAddOns);
    return report.sqlAddOns.first(FindClausePosition(report.sqlAddOns, {u"GROUP", u"HAVING"}));
}

// The totals are summed over `summed`, the columns of the table that the report reads its rows from.
QString BuildSQLSelect(const ListClass& report, ReportSource source, const SummedColumns& summed, Rows rows)
{
    QStringList columns;
    for (const ListFieldsClass& field : report.Fields) {
        const QString expression =
            rows == Rows::Main ? field.colExpression : TotalsExpression(field, report.Type, source, summed);
        columns << EndingOwnLine(expression) + " AS " + EscapeAlias(field.aliasName);
    }
    const QString opening = rows == Rows::Main ? "SELECT " : "SELECT DISTINCT ";
    return opening + columns.join(", ") + " FROM " + TablesOf(source);
}

} // namespace

QString JoinedTables()
{
    QString tables = kStatsTable.toString();
    return tables.append(kPlayersJoin).append(kGamesJoin);
}

QString FromClause(Database& db, const ListClass& report)
{
    return TablesOf(SourceOfReport(db, report));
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
    const ReportSource source = SourceOfReport(db, report);
    QStringList trials = {BuildSQLSelect(alone, source, {}, Rows::Main)};
    // The totals are tried over no row, which the engine answers without reading the statistics: what it
    // refuses in them it refuses when it compiles them.
    if (report.usingTotals)
        trials << BuildSQLSelect(alone, source, SummedBy(db, source), Rows::Totals) + " WHERE 0";
    return trials;
}

Built Build(Database& db, const ListClass& report)
{
    for (const ListFieldsClass& field : report.Fields)
        RequireWholeFormula(field);
    RequireClosed(report.sqlAddOns, "The additional instructions have");

    const ReportSource source = SourceOfReport(db, report);
    Built built;
    built.parts << BuildSQLSelect(report, source, {}, Rows::Main);
    built.statement = built.parts.last() + u' ' + report.sqlAddOns;
    if (!report.usingTotals)
        return built;

    built.statement = EndingOwnLine(built.statement);
    built.parts << BuildSQLSelect(report, source, SummedBy(db, source), Rows::Totals);
    built.statement += " UNION ALL " + built.parts.last() + u' ' + TotalsClauses(report);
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

QString AddSumToExpression(const QString& expression, const SummedColumns& columns)
{
    QList<Span> subqueries;
    const QList<Piece> pieces = SplitOperands(expression, subqueries);
    const QList<qsizetype> summed = SummedWords(expression, subqueries, columns);

    QString totals;
    for (const Piece& piece : pieces) {
        const QString text = expression.sliced(piece.span.start, piece.span.end - piece.span.start);
        const bool sums = piece.operand && !piece.aggregates &&
                          std::ranges::any_of(summed, [&](qsizetype at) { return piece.span.Holds(at); });
        totals += sums ? "sum(" + text + u')' : text;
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
