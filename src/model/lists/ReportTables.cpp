#include "model/lists/ReportTables.h"

#include "model/db/SqlText.h"
#include "platform/Text.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace quillory {

using DatabaseGlobals::SqlWord;

namespace {

// Words that the engine reads as no column although they are not among the reserved ones.
constexpr QStringView kOtherWords = u",REGEXP,TRUE,FALSE,";

// A column as a text names it, in lower case. An unseen name after the qualifier is empty (as in p.*), and
// so is a qualifier given as "".
struct NamedColumn {
    bool qualified = false;
    QString qualifier = {};
    QString name = {};
};

// A SELECT and the names that it declares: the text itself, or a subquery of it.
struct Scope {
    int depth = 0;
    bool subquery = false;
    QHash<QString, QString> tablesAndAliases = {}; // each with the table that it names
    QStringList tables = {};
    QList<NamedColumn> columns = {};
};

class TableColumns {
public:
    explicit TableColumns(Database& db) : m_db(db) {}

    bool Has(const QString& table, const QString& column) { return Columns(table).contains(column); }

    // Whether the document has a table of that name, as a common table's name is not.
    bool Known(const QString& table) { return !Columns(table).isEmpty(); }

    bool AnyHas(const QStringList& tables, const QString& column)
    {
        return std::ranges::any_of(tables, [&](const QString& table) { return Has(table, column); });
    }

private:
    const QSet<QString>& Columns(const QString& table)
    {
        auto found = m_columns.find(table);
        if (found == m_columns.end()) {
            QSet<QString> names;
            for (const ColumnSchema& schema : m_db.FieldSchema(table))
                names.insert(schema.ColumnName.toLower());
            if (!names.isEmpty())
                names.unite({"rowid", "oid", "_rowid_"});
            found = m_columns.insert(table, names);
        }
        return *found;
    }

    Database& m_db;
    QHash<QString, QSet<QString>> m_columns;
};

bool IsKeyword(QStringView word)
{
    const QString text = word.toString();
    return DatabaseGlobals::IsReservedWord(text) || ContainsNoCase(kOtherWords, u',' + text + u',');
}

QChar CharacterBefore(QStringView sql, qsizetype position)
{
    while (position > 0 && sql[position - 1].isSpace())
        --position;
    return position > 0 ? sql[position - 1] : QChar();
}

QChar CharacterAfter(QStringView sql, qsizetype position)
{
    while (position < sql.size() && sql[position].isSpace())
        ++position;
    return position < sql.size() ? sql[position] : QChar();
}

qsizetype EndOf(const SqlWord& word)
{
    return word.position + word.text.size() + (word.quoted ? 1 : 0);
}

// The names of one text that its own subqueries do not account for, and the tables that it joins itself.
class TextReader {
public:
    TextReader(QStringView sql, TableColumns& columns)
        : m_sql(sql),
          m_words(DatabaseGlobals::SqlWords(sql, DatabaseGlobals::QuotedNames::Include)),
          m_columns(columns)
    {
        m_scopes.append(Scope{});
        for (qsizetype at = 0; at < m_words.size(); ++at)
            Read(at);
        while (m_scopes.size() > 1)
            CloseScope();
    }

    const Scope& Outer() const { return m_scopes.front(); }

private:
    enum class Expecting { Nothing, Table, Alias };

    void Read(qsizetype& at)
    {
        const SqlWord& word = m_words[at];
        // A subquery ends where its parenthesis closes, whatever follows at the same depth.
        while (m_scopes.last().subquery && word.shallowest < m_scopes.last().depth)
            CloseScope();

        const bool plain = !word.quoted && !word.qualified;
        if (plain && EqualsNoCase(word.text, u"SELECT")) {
            if (m_scopes.last().subquery && m_scopes.last().depth == word.depth)
                CloseScope(); // the next SELECT of a compound one
            m_scopes.append(Scope{.depth = word.depth, .subquery = true});
            m_expecting = Expecting::Nothing;
            return;
        }
        if (plain && (EqualsNoCase(word.text, u"FROM") || EqualsNoCase(word.text, u"JOIN"))) {
            m_expecting = Expecting::Table;
            m_expectedDepth = word.depth;
            return;
        }
        if (ReadTable(at))
            return;

        // Digits before a "." begin a number, unless they are quoted.
        const bool isQualifier =
            CharacterAfter(m_sql, EndOf(word)) == u'.' && (word.quoted || !word.text.front().isDigit());
        if (isQualifier) {
            const qsizetype next = at + 1;
            const bool named = next < m_words.size() && m_words[next].qualified;
            m_scopes.last().columns.append(
                NamedColumn{true, word.text.toString().toLower(),
                            named ? m_words[next].text.toString().toLower() : QString()});
            if (named)
                ++at;
            return;
        }
        if (!word.qualified && IsColumnName(at))
            m_scopes.last().columns.append(NamedColumn{.name = word.text.toString().toLower()});
    }

    // A table after FROM or JOIN, or its alias. Returns whether the word was one.
    bool ReadTable(qsizetype at)
    {
        const SqlWord& word = m_words[at];
        if (m_expecting == Expecting::Nothing)
            return false;
        const bool as = !word.quoted && EqualsNoCase(word.text, u"AS");
        const QChar after = CharacterAfter(m_sql, EndOf(word));
        if (word.depth != m_expectedDepth || word.shallowest < m_expectedDepth || word.qualified ||
            (!word.quoted && !as && IsKeyword(word.text)) || after == u'.' || after == u'(') {
            m_expecting = Expecting::Nothing;
            return false;
        }
        if (as)
            return true;

        Scope& scope = m_scopes.last();
        const QString name = word.text.toString().toLower();
        if (m_expecting == Expecting::Table) {
            scope.tables << name;
            m_table = name;
        }
        scope.tablesAndAliases.insert(name, m_table);
        // Another table follows a comma; a join names its own.
        m_expecting = after == u','                     ? Expecting::Table
                      : m_expecting == Expecting::Table ? Expecting::Alias
                                                        : Expecting::Nothing;
        return true;
    }

    bool IsColumnName(qsizetype at) const
    {
        const SqlWord& word = m_words[at];
        if (word.quoted)
            return true;
        const QChar before = CharacterBefore(m_sql, word.position);
        const QChar after = CharacterAfter(m_sql, word.position + word.text.size());
        if (word.text.front().isDigit() || word.text.front() == u'$' || QStringView(u"#:@?").contains(before))
            return false; // a number, or a parameter such as #idx#
        if (after == u'(' || after == u'#' || IsKeyword(word.text))
            return false; // a function or a keyword
        if (word.text.size() == 1 && (word.text.front() == u'x' || word.text.front() == u'X') &&
            word.position + 1 < m_sql.size() && m_sql[word.position + 1] == u'\'')
            return false; // the start of a blob
        // A heading, a type or a collation.
        return at == 0 ||
               !(EqualsNoCase(m_words[at - 1].text, u"AS") || EqualsNoCase(m_words[at - 1].text, u"COLLATE"));
    }

    // Names of a subquery that none of its own tables has belong to the SELECT around it. So does a column
    // that the table of its qualifier lacks: the engine looks for it further out, under the same qualifier.
    void CloseScope()
    {
        const Scope closed = m_scopes.takeLast();
        const auto own = [&](const NamedColumn& column) {
            if (!column.qualified)
                return m_columns.AnyHas(closed.tables, column.name);
            const auto table = closed.tablesAndAliases.constFind(column.qualifier);
            return table != closed.tablesAndAliases.cend() &&
                   (column.name.isEmpty() || !m_columns.Known(*table) || m_columns.Has(*table, column.name));
        };
        for (const NamedColumn& column : closed.columns) {
            if (!own(column))
                m_scopes.last().columns << column;
        }
    }

    QStringView m_sql;
    QList<SqlWord> m_words;
    TableColumns& m_columns;
    QList<Scope> m_scopes;
    Expecting m_expecting = Expecting::Nothing;
    int m_expectedDepth = 0;
    QString m_table; // the last table after FROM, JOIN or a comma, which an alias names
};

} // namespace

ReportSource SourceOf(Database& db, const QStringList& texts)
{
    TableColumns columns(db);
    QList<NamedColumn> named;
    QSet<QString> joinedNames;
    QStringList joinedTables;
    for (const QString& text : texts) {
        const TextReader reader(text, columns);
        named << reader.Outer().columns;
        for (const QString& name : reader.Outer().tablesAndAliases.keys())
            joinedNames.insert(name);
        joinedTables << reader.Outer().tables;
    }

    QSet<QString> qualifiers;
    for (const NamedColumn& column : std::as_const(named)) {
        if (column.qualified && !joinedNames.contains(column.qualifier))
            qualifiers.insert(column.qualifier);
    }
    ReportSource source = ReportSource::Joined;
    QString table;
    if (qualifiers == QSet<QString>{"p"}) {
        source = ReportSource::Players;
        table = "players";
    } else if (qualifiers == QSet<QString>{"g"}) {
        source = ReportSource::Games;
        table = "games";
    } else {
        return ReportSource::Joined;
    }

    // Only a column that the join brings, and the table alone lacks, is found under the join alone. Any
    // other name is a heading, a keyword, a window's or a common table's, or no column at all.
    const auto needsJoin = [&](const NamedColumn& column) {
        return !column.qualified && columns.AnyHas({"stats", "players", "games"}, column.name) &&
               !columns.Has(table, column.name) && !columns.AnyHas(joinedTables, column.name);
    };
    return std::ranges::none_of(named, needsJoin) ? source : ReportSource::Joined;
}

} // namespace quillory
