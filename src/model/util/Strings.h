// The text forms of booleans, numbers and bounds, and operations on delimited text.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

namespace quillory::Globals {

QString boolStr(bool value);    // "True" or "False": variables and the list text form
QString boolString(bool value); // "true" or "false": key/value files
bool boolvalue(QStringView text);
inline bool stringBool(QStringView text)
{
    return boolvalue(text);
}
inline int boolInteger(bool value)
{
    return value ? 1 : 0;
}

QString Str(int value);
QString Str(qint64 value);
QString Str(double value);

// Left, top, width and height, joined by commas. A missing field reads as 0.
QString BoundsText(QRect bounds);
QRect BoundsFromText(const QString& text);

// The text without the piece from `start` through the first character of `end`; empty if `start` is missing.
QString ExtractFromString(const QString& text, const QString& start, const QString& end);

// Fields count from 1, and a line without that field stays as it is. No line delimiter means one line.
QString RemoveField(const QString& text, const QString& delimiter, int number, const QString& lineDelimiter);
QString ReplaceField(const QString& text, const QString& value, const QString& delimiter, int number);

// A report's cell asks for a line break with the character 31.
QString ConvertCRtoBR(QString text);

} // namespace quillory::Globals
