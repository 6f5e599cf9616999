#include "model/db/SqlText.h"

#include "platform/Text.h"
#include "platform/UserInterface.h"

#include <QRegularExpression>

#include <algorithm>

namespace quillory::DatabaseGlobals {
namespace {

bool IsAmong(const QString& word, QStringView words)
{
    return !word.contains(u',') && ContainsNoCase(words, u',' + word + u',');
}

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() > 127;
}

// What ends the quotation or comment that the text starts with; empty when it starts with neither.
QStringView Closer(QStringView text)
{
    if (text.startsWith(u"--"))
        return u"\n";
    if (text.startsWith(u"/*"))
        return u"*/";
    if (text.startsWith(u'['))
        return u"]";
    return QStringView(u"'\"`").contains(text.front()) ? text.first(1) : QStringView();
}

} // namespace

QString EscapeSQLData(QString text)
{
    text.replace(u'\'', u"''"_qs);
    return text;
}

QString QuotedFieldsString(Record record)
{
    QStringList values;
    for (int field = 0; field < record.FieldCount(); ++field)
        values << u'\'' + EscapeQuotes(record[field].Text()) + u'\'';
    return values.join(u',');
}

QString ConvertToBooleanSQLData(const QString& field)
{
    if (EqualsNoCase(field, u"True"))
        return "1";
    return EqualsNoCase(field, u"False") ? "0" : field;
}

bool FormatIsNumber(const QString& format)
{
    return format.contains(u'#') || format.contains(u'0');
}

bool IsReservedWord(const QString& word)
{
    return IsAmong(
        word,
        u",ABORT,ADD,AFTER,ALL,ALTER,ANALYZE,AND,AS,ASC,ATTACH,AUTOINCREMENT,BEFORE,BEGIN,BETWEEN,BY,CASCADE,"
        "CASE,CAST,CHECK,COLLATE,COMMIT,CONFLICT,CONSTRAINT,CREATE,CROSS,CURRENT_DATE,CURRENT_TIME,"
        "CURRENT_TIMESTAMP,DATABASE,DEFAULT,DEFERRABLE,DEFERRED,DELETE,DESC,DETACH,DISTINCT,DROP,EACH,ELSE,"
        "END,ESCAPE,EXCEPT,EXCLUSIVE,EXISTS,EXPLAIN,FAIL,FOR,FOREIGN,FROM,FULL,GLOB,GROUP,HAVING,IF,IGNORE,"
        "IMMEDIATE,IN,INDEX,INITIALLY,INNER,INSERT,INSTEAD,INTERSECT,INTO,IS,ISNULL,JOIN,KEY,LEFT,LIKE,LIMIT,"
        "MATCH,NATURAL,NOT,NOTNULL,NULL,OF,OFFSET,ON,OR,ORDER,OUTER,PLAN,PRAGMA,PRIMARY,QUERY,RAISE,"
        "REFERENCES,REINDEX,RENAME,REPLACE,RESTRICT,RIGHT,ROLLBACK,ROW,SELECT,SET,TABLE,TEMP,TEMPORARY,THEN,"
        "TO,TRANSACTION,TRIGGER,UNION,UNIQUE,UPDATE,USING,VACUUM,VALUES,VIEW,VIRTUAL,WHEN,WHERE,");
}

bool IsPlainIdentifier(const QString& name)
{
    // These pass as headings, but a column of such a name is misread in one statement or another.
    constexpr QStringView kOtherKeywords = u",ACTION,COLUMN,FALSE,INDEXED,NO,NOTHING,OID,RECURSIVE,RELEASE,"
                                           u"RETURNING,ROWID,_ROWID_,SAVEPOINT,TRUE,"
                                           "WITH,WITHOUT,";
    static const QRegularExpression plain(R"(\A[A-Za-z_][A-Za-z0-9_]*\z)");
    return plain.match(name).hasMatch() && !IsReservedWord(name) && !IsAmong(name, kOtherKeywords);
}

QList<SqlWord> SqlWords(QStringView sql, QuotedNames quotedNames)
{
    QList<SqlWord> words;
    int depth = 0;
    int shallowest = 0;
    // Whether a "." stands last, as blanks and comments may follow it before the name that it qualifies. The
    // one that ends digits, as in 9., belongs to the number.
    bool afterDot = false;
    qsizetype numberEnd = -1;
    const auto add = [&](qsizetype start, qsizetype end, bool quoted) {
        words.append({sql.sliced(start, end - start), start, depth, afterDot, quoted, shallowest});
        shallowest = depth;
        if (!quoted && sql[start].isDigit())
            numberEnd = end;
    };
    for (qsizetype at = 0; at < sql.size();) {
        const qsizetype start = at++;
        if (const QStringView closer = Closer(sql.sliced(start)); !closer.isEmpty()) {
            const qsizetype end = sql.indexOf(closer, start + closer.size());
            at = end < 0 ? sql.size() : end + closer.size();
            if (closer == u"\n" || closer == u"*/")
                continue; // a comment
            const bool isName = closer == u"\"" || closer == u"`" || closer == u"]";
            if (isName && end >= 0 && quotedNames == QuotedNames::Include)
                add(start + 1, end, true);
        } else if (IsWordCharacter(sql[start])) {
            while (at < sql.size() && IsWordCharacter(sql[at]))
                ++at;
            add(start, at, false);
        } else if (sql[start] == u'(') {
            ++depth;
        } else if (sql[start] == u')') {
            shallowest = std::min(shallowest, --depth);
        } else if (sql[start].isSpace()) {
            continue;
        }
        afterDot = sql[start] == u'.' && start != numberEnd;
    }
    return words;
}

bool HasOuterComma(QStringView sql)
{
    int depth = 0;
    for (qsizetype at = 0; at < sql.size(); ++at) {
        if (const qsizetype end = EndOfQuotation(sql, at); end > at) {
            at = end - 1;
        } else if (sql[at] == u'(') {
            ++depth;
        } else if (sql[at] == u')') {
            --depth;
        } else if (sql[at] == u',' && depth == 0) {
            return true;
        }
    }
    return false;
}

QStringView UnclosedAtEnd(QStringView sql)
{
    for (qsizetype at = 0; at < sql.size(); ++at) {
        if (const QStringView closer = Closer(sql.sliced(at)); !closer.isEmpty()) {
            const qsizetype end = sql.indexOf(closer, at + closer.size());
            if (end < 0)
                return closer;
            at = end + closer.size() - 1;
        }
    }
    return {};
}

qsizetype EndOfQuotation(QStringView sql, qsizetype at)
{
    if (at >= sql.size())
        return at;
    const QStringView closer = Closer(sql.sliced(at));
    if (closer.isEmpty())
        return at;
    const qsizetype end = sql.indexOf(closer, at + closer.size());
    return end < 0 ? sql.size() : end + closer.size();
}

void DisplayDatabaseError(const DatabaseError& error)
{
    MsgBox(error.Message());
}

bool ExecuteSQL(Database& db, const QString& sql)
{
    try {
        db.Execute(sql);
        return true;
    } catch (const DatabaseError& error) {
        DisplayDatabaseError(error);
        return false;
    }
}

} // namespace quillory::DatabaseGlobals
