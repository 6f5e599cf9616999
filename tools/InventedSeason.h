// A made-up baseball team with plausible figures, for screenshots and measurements.
#pragma once

#include "model/Document.h"

namespace quillory {

// With the default reports and a statistics row for every player in every game. The same sizes always give
// the same season.
std::unique_ptr<Document> InventSeason(int players, int games);

} // namespace quillory
