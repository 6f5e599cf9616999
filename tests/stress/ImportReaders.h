// The readers of Readers.h that bring players, games and statistics into a document.
#pragma once

#include "stress/Readers.h"

namespace quillory {

extern const Reader kDelimitedFileReader;
extern const Reader kOlderDocumentReader;

} // namespace quillory
