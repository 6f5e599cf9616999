#include "import/older/ZkCrypt.h"

#include "model/Preferences.h"
#include "platform/Files.h"
#include "platform/UserInterface.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>

namespace quillory::ZkCrypt {
namespace {

// The header, in any letter case, a 16-bit version with its high byte first, a flag byte, and the text.
constexpr QByteArrayView kHeader = "Baseball Quillory";
constexpr qsizetype kVersionAt = 17;
constexpr qsizetype kFlagAt = 19;
constexpr qsizetype kTextAt = 20;
constexpr quint16 kFirstVersion = 0x0100;
constexpr char kEnciphered = '\x80';

// A plain document may well begin with this key, and so with the header.
constexpr QByteArrayView kPlainStart = "Baseball Quillory Version\t";

constexpr qsizetype kKeySize = 65;

} // namespace

QString DecryptFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        MsgBox("File does not exist");
        return {};
    }
    const QByteArray bytes = ReadFile(path);
    const auto startsWith = [&](QByteArrayView start) {
        return bytes.left(start.size()).compare(start, Qt::CaseInsensitive) == 0;
    };
    if (bytes.size() < kTextAt || !startsWith(kHeader) || startsWith(kPlainStart) ||
        qFromBigEndian<quint16>(bytes.constData() + kVersionAt) < kFirstVersion)
        return {};

    const QByteArray text = bytes.sliced(kTextAt);
    return QString::fromUtf8(bytes[kFlagAt] == kEnciphered ? Decrypt(text, EncryptionKey()) : text);
}

QByteArray Decrypt(QByteArray data, const QByteArray& key)
{
    for (qsizetype at = 0; at < data.size(); ++at) {
        const int step = static_cast<quint8>(key[at % key.size()]);
        data[at] = static_cast<char>(data[at] + (step % 2 == 0 ? step : -step));
    }
    return data;
}

QByteArray EncryptionKey()
{
    const QByteArray given = Globals::SystemPrefs().GetString("Older Document Key").toUtf8();
    if (given.isEmpty())
        return GenerateKey();
    const QByteArray bytes = QByteArray::fromHex(given);
    return bytes.toHex() == given.toLower() ? bytes : given;
}

QByteArray GenerateKey()
{
    const QByteArray seed = "Quillwort9";
    QByteArray digests;
    while (digests.size() < kKeySize)
        digests += QCryptographicHash::hash(digests + seed, QCryptographicHash::Md5);
    return digests.first(kKeySize);
}

} // namespace quillory::ZkCrypt
