#include "import/Decode.h"

#include <QIODevice>
#include <QStringDecoder>

namespace quillory {
namespace {

// Where the last character of the bytes begins when its bytes are not all there yet, else their end.
qsizetype CompleteEnd(QByteArrayView bytes)
{
    constexpr qsizetype kLongest = 4;
    const auto isContinuation = [](char byte) { return (static_cast<uchar>(byte) & 0xc0) == 0x80; };
    qsizetype lead = bytes.size() - 1;
    while (lead >= 0 && lead > bytes.size() - kLongest && isContinuation(bytes[lead]))
        --lead;
    if (lead < 0)
        return bytes.size();
    const auto first = static_cast<uchar>(bytes[lead]);
    const qsizetype length = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc0 ? 2 : 1;
    return bytes.size() - lead < length ? lead : bytes.size();
}

} // namespace

QString DecodeUtf8Or(const char* fallback, QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(fallback);
    return decoder.isValid() ? QString(decoder(bytes)) : QString::fromLatin1(bytes);
}

bool ReadsAsUtf8(QIODevice& device)
{
    constexpr qint64 kPiece = 0x10000;
    const qint64 start = device.pos();
    QByteArray bytes; // a character cut off at the end of a piece waits here for the rest of it
    qsizetype complete = 0;
    bool valid = true;
    while (valid) {
        const QByteArray piece = device.read(kPiece);
        if (piece.isEmpty()) {
            valid = complete == bytes.size();
            break;
        }
        bytes.remove(0, complete).append(piece);
        complete = CompleteEnd(bytes);
        valid = QByteArrayView(bytes).first(complete).isValidUtf8();
    }
    device.seek(start);
    return valid;
}

} // namespace quillory
