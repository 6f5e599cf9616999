// Helpers for the few places where SQL is text to be stored or taken apart. Elsewhere values are bound.
#pragma once

#include "platform/Database.h"

namespace quillory::DatabaseGlobals {

// A text with its apostrophes doubled, to stand between two more.
QString EscapeSQLData(QString text);
inline QString EscapeQuotes(const QString& text)
{
    return EscapeSQLData(text);
}

// The record's values as a list of SQL texts: 'a','b'.
QString QuotedFieldsString(Record record);

// For one field on its way into a boolean column: "True" becomes "1" and "False" "0".
QString ConvertToBooleanSQLData(const QString& field);

// Whether a column's Format is a number pattern rather than the text of its totals cell.
bool FormatIsNumber(const QString& format);

// Whether a word must be quoted to serve as a heading.
bool IsReservedWord(const QString& word);

// Whether a name can stand unquoted as a column: a letter or "_", then also digits, and no keyword.
bool IsPlainIdentifier(const QString& name);

// A word of a statement, outside its quotes and comments.
struct SqlWord {
    QStringView text;
    qsizetype position = 0;
    int depth = 0;          // the number of open parentheses
    bool qualified = false; // it follows a ".", with blanks or comments between them or not
    bool quoted = false;    // a name between "", `` or [], given without them
    int shallowest = 0;     // the fewest open parentheses since the word before, or since the start
};

enum class QuotedNames { Skip, Include };

// The words are views into `sql`.
QList<SqlWord> SqlWords(QStringView sql, QuotedNames quotedNames = QuotedNames::Skip);

// What would close the quotation or comment that is still open at the end of the text: "\n" for a comment
// to the end of the line, "*/", or a quote; empty when the text ends outside them. Text that follows such a
// fragment in a statement would be taken into it.
QStringView UnclosedAtEnd(QStringView sql);

// Where the quotation or comment that begins at `at` ends: just after what closes it, or at the end of the
// text when nothing does. `at` itself when none begins there.
qsizetype EndOfQuotation(QStringView sql, qsizetype at);

// Whether a comma stands outside parentheses, quotes and comments, as between the columns of a SELECT.
bool HasOuterComma(QStringView sql);

void DisplayDatabaseError(const DatabaseError& error);

// For a statement that the work can do without: shows its failure instead of throwing it.
bool ExecuteSQL(Database& db, const QString& sql);

} // namespace quillory::DatabaseGlobals
