// Text from files that do not say how they are encoded.
#pragma once

#include <QString>

namespace quillory {

// As UTF-8 if the bytes are that, else in the named single-byte encoding.
QString DecodeUtf8Or(const char* fallback, QByteArrayView bytes);

} // namespace quillory
