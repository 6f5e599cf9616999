#include "import/DelimitedFile.h"

#include "import/Decode.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace quillory {
namespace {

constexpr QChar kQuote = u'"';

// Where the quoted field at the start of the text ends; nothing if it is not one.
std::optional<qsizetype> EndOfQuoted(QStringView text)
{
    if (!text.startsWith(kQuote))
        return {};
    bool inQuotes = true;
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (text[at] == u',' && !inQuotes)
            break; // as in: "Big" Al,"Lee"
        if (text[at] != kQuote)
            continue;
        if (at + 1 == text.size() || text[at + 1] == u',')
            return at + 1;
        if (text[at + 1] == kQuote)
            ++at;
        else
            inQuotes = !inQuotes;
    }
    return {};
}

} // namespace

Line SplitLine(QStringView text, QChar delimiter)
{
    Line fields;
    fields.reserve(text.count(delimiter) + 1);
    while (true) {
        const std::optional<qsizetype> quoted = delimiter == u',' ? EndOfQuoted(text) : std::nullopt;
        const qsizetype end = quoted ? *quoted : std::ranges::find(text, delimiter) - text.begin();
        if (quoted)
            fields.emplace_back(text.sliced(1, end - 2).toString().replace(u"\"\""_qs, kQuote));
        else
            fields.emplace_back(text.first(end).toString());
        if (end == text.size())
            return fields;
        text = text.sliced(end + 1);
    }
}

DelimitedFile::DelimitedFile(const QString& path, QChar delimiter) : m_file(path), m_delimiter(delimiter)
{
    RefuseSpecialFile(path);
    if (!QFileInfo::exists(path))
        throw FileError(path, "There is no such file.");
    if (!m_file.open(QIODevice::ReadOnly))
        throw FileError(path, m_file.errorString());

    const QByteArray mark = m_file.peek(3);
    if (mark.startsWith("\xff\xfe") || mark.startsWith("\xfe\xff"))
        m_utf16.emplace(QStringDecoder::Utf16);
    else if (mark == "\xef\xbb\xbf")
        m_file.skip(mark.size());
}

std::optional<Line> DelimitedFile::ReadLine()
{
    // The gap within a CR LF is an empty line like any other.
    qsizetype length = 0;
    while (m_next + length < m_bytes.size() || ReadMore()) {
        const char byte = m_bytes.at(m_next + length);
        if (byte != '\r' && byte != '\n')
            ++length;
        else if (length == 0)
            ++m_next;
        else
            break;
    }
    if (length == 0)
        return {};

    const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(m_next, length);
    m_next += length;
    return SplitLine(DecodeUtf8Or("windows-1252", bytes), m_delimiter);
}

bool DelimitedFile::ReadMore()
{
    constexpr qint64 kChunk = 0x10000;
    QByteArray chunk = m_file.read(kChunk);
    if (m_file.error() != QFile::NoError)
        throw FileError(m_file.fileName(), m_file.errorString());
    if (m_utf16) {
        QString text = m_utf16->decode(chunk);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text += m_utf16->decode(m_file.read(sizeof(char16_t)));
        chunk = text.toUtf8();
    }

    m_bytes.remove(0, std::exchange(m_next, 0)).append(chunk);
    return !chunk.isEmpty();
}

} // namespace quillory
