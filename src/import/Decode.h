// Text from files that do not say how they are encoded.
#pragma once

#include <QString>

class QIODevice;

namespace quillory {

// As UTF-8 if the bytes are that, else in the named single-byte encoding.
QString DecodeUtf8Or(const char* fallback, QByteArrayView bytes);

// Whether every byte from the device's position to its end is UTF-8. They are read once, a piece at a time,
// and the position is put back where it was.
bool ReadsAsUtf8(QIODevice& device);

} // namespace quillory
