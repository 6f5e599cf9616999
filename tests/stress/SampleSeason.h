// An invented season, for the drivers of this folder to start from.
#pragma once

#include "model/Document.h"

namespace quillory {

// The sport's default reports, and a row of statistics for every player in every game.
std::unique_ptr<Document> SampleSeason(Sport sport, int players, int games);

// Changes with anything that a user would mind losing: the records, the reports and the lists' columns.
size_t Fingerprint(Database& db);

} // namespace quillory
