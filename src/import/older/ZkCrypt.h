// The wrapper that a version-2 document may lie in, and its cipher.
#pragma once

#include <QByteArray>
#include <QString>

namespace quillory::ZkCrypt {

// The text in the wrapper, deciphered if need be. Empty when the file is not wrapped, and, after a message,
// when it does not exist. Throws FileError.
QString DecryptFile(const QString& path);

// The key is repeated along the data; its even bytes are added and its odd ones subtracted.
QByteArray Decrypt(QByteArray data, const QByteArray& key);

// The preference "Older Document Key", in hexadecimal or else as it stands; without it, GenerateKey().
QByteArray EncryptionKey();

// 65 bytes, always the same.
QByteArray GenerateKey();

} // namespace quillory::ZkCrypt
