// Dates: arithmetic that carries over, the stored forms and the user's forms.
#pragma once

#include <QDateTime>
#include <QString>

namespace quillory {

// Values beyond their range carry into the next larger field: 31 February 2005 is 3 March.
QDate CarriedDate(int year, int month, int day);

// The form that documents store: YYYY-MM-DD. Reading ignores a time after it and gives an invalid date
// for any other text.
QString SqlDate(QDate date);
QDate FromSqlDate(const QString& text);

// Seconds on the local clock since the start of 1904, the form that key/value files store.
double TotalSeconds(const QDateTime& moment);
QDateTime FromTotalSeconds(double seconds);

QString ShortDate(QDate date);       // 12/31/05
QString AbbreviatedDate(QDate date); // Sat, Dec 31, 2005
QString LongDate(QDate date);        // Saturday, December 31, 2005
QString ShortTime(QTime time);       // 2:05 PM

} // namespace quillory
