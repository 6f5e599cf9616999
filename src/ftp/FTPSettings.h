// What a caller chooses about a connection, and the codes by which it hears that one has failed.
#pragma once

#include <QStringConverter>

namespace quillory {

struct FTPSettings {
    static constexpr int kDefaultTimeout = 30;
    static constexpr qint64 kDefaultBufferSize = 102400;

    int timeout = kDefaultTimeout; // seconds
    qint64 bufferSize = kDefaultBufferSize;
    QStringConverter::Encoding encoding = QStringConverter::Latin1;
    bool usePassive = true;
};

// The user sees these numbers.
enum TCPErrorCode {
    kOtherSocketError = 100,
    kConnectionLost = 102, // or refused
    kHostNotFound = 103,
};

} // namespace quillory
