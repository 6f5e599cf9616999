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
    bool qualified = false; // it follows a "."
};

// The words are views into `sql`.
QList<SqlWord> SqlWords(QStringView sql);

void DisplayDatabaseError(const DatabaseError& error);

// For a statement that the work can do without: shows its failure instead of throwing it.
bool ExecuteSQL(Database& db, const QString& sql);

} // namespace quillory::DatabaseGlobals
