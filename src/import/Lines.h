// Rows on their way into a table.
#pragma once

#include "platform/Database.h"

namespace quillory {

// Fields are held apart, so that they may contain any character.
using Line = Values;
using Lines = std::vector<Line>;

inline void Append(Line& line, const QStringList& texts)
{
    line.insert(line.end(), texts.begin(), texts.end());
}

inline Line LineOf(const QStringList& texts)
{
    return {texts.begin(), texts.end()};
}

// What another document holds. Each table begins with a line of column names. The players and the games
// lead with their ID, and the statistics with their PlayerID and GameID.
struct Source {
    Lines players;
    Lines games;
    Lines stats;
};

} // namespace quillory
