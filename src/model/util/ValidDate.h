// Reads a date typed the way the user's system writes short dates.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace quillory {

// Where a missing year, or a year without its century, is taken to lie.
enum class YearGuess { Past = -1, Current = 0, Future = 1 };

// The places, from 0 to 2, of a short date's three numbers.
struct DateOrder {
    int yearPos;
    int monthPos;
    int dayPos;

    // Learns the order from the way 31 December 2005 is written.
    static std::optional<DateOrder> Of(const QString& lastDayOf2005);

    std::optional<QDate> Read(const QString& text, YearGuess guess, QDate today) const;
};

namespace Globals {

// Any one character serves as the separator, and the year may be short or left out.
std::optional<QDate> ValidDate(const QString& text, YearGuess guess = YearGuess::Current);

} // namespace Globals

} // namespace quillory
