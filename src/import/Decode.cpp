#include "import/Decode.h"

#include <QStringDecoder>

namespace quillory {

QString DecodeUtf8Or(const char* fallback, QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(fallback);
    return decoder.isValid() ? QString(decoder(bytes)) : QString::fromLatin1(bytes);
}

} // namespace quillory
