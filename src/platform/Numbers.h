// Reading and writing numbers, the same in every locale.
#pragma once

#include <QString>

namespace quillory {

// The number at the start of a text, after any blanks; 0 when there is none.
double LeadingNumber(QStringView text);

// The same without its fraction, held to the range of an int.
int LeadingInt(QStringView text);

// Whether the whole text, apart from blanks round it, is one number.
bool IsNumeric(QStringView text);

// A number without its fraction, held to the range of an int; 0 for NaN.
int ToInt(double value);

// Plain decimal text of at most 15 significant digits: "5", "0.25".
QString NumberText(double value);

// Writes a number by a pattern, rounding half away from zero as one does on paper.
//   0  a digit      #  a digit, if significant    .  the point, if a digit follows
//   ,  thousands    %  a percentage               e  scientific notation ("e+": signed exponent)
//   +  the sign     -  the sign, if negative      \  the next character as it stands
// Anything else stands for itself. A negative number gets its sign also when the pattern has no place for
// it, unless the pattern has sections for each sign: "positive;negative;zero".
QString FormatNumber(double value, const QString& pattern);

} // namespace quillory
