// Reads a baseball document of version 2: key/value text, plain or wrapped.
#pragma once

#include "import/Lines.h"

namespace quillory {

// Nothing when the file is no such document, or has no players. Throws Error when it is damaged.
std::optional<Source> ReadVersion2(const QString& path);

} // namespace quillory
