// Text operations that do not depend on the locale.
#pragma once

#include <QString>
#include <QStringList>

namespace quillory {

bool EqualsNoCase(QStringView a, QStringView b);
bool ContainsNoCase(QStringView text, QStringView part);

// Replaces every occurrence, or only the first, whatever its letter case.
QString ReplaceAll(QString text, const QString& from, const QString& to);
QString ReplaceFirst(QString text, const QString& from, const QString& to);

// The field with this number, counted from 1; empty when the text has fewer fields.
QString NthField(const QString& text, const QString& separator, int number);

// Turns every CR LF, LF and CR into `ending`.
QString ReplaceLineEndings(QString text, const QString& ending);

// Makes a text safe as the content of an HTML element or of a quoted attribute.
QString EscapeHtml(const QString& text);

// The text with an invisible place to break in every word longer than `longest` characters, such as a path or
// a long name, so that a label that wraps words can also wrap those.
QString WithBreaksInLongWords(const QString& text, int longest = 20);

} // namespace quillory
