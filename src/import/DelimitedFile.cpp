#include "import/DelimitedFile.h"

#include "import/Decode.h"
#include "platform/Files.h"

namespace quillory {
namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kComma = u',';

// How far past the line on which a quoted field opens its closing quote is looked for: farther than any
// spreadsheet writes a cell, so that a stray quote costs no more than this to read, even in a preview.
constexpr qsizetype kFarthestClose = qsizetype(1) << 20;

constexpr bool IsLineEnd(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

// A record's text in memory.
class InText {
public:
    explicit InText(QStringView text) : m_text(text) {}
    bool Has(qsizetype at) const { return at < m_text.size(); }
    char16_t At(qsizetype at) const { return m_text[at].unicode(); }

private:
    QStringView m_text;
};

// The scans below work on a record's text and on the bytes of a file in any encoding in which quote, comma,
// Tab, CR and LF are single bytes that no other character contains; so both find the same fields. `Has` may
// read more of the file.

template <typename Text>
qsizetype PlainEnd(const Text& text, qsizetype at, char16_t delimiter)
{
    while (text.Has(at) && text.At(at) != delimiter && !IsLineEnd(text.At(at)))
        ++at;
    return at;
}

// The closing quote of a field that opens with the quote at `open`, if it closes properly.
template <typename Text>
std::optional<qsizetype> ClosingQuote(const Text& text, qsizetype open)
{
    const auto closes = [&](qsizetype at) {
        return !text.Has(at + 1) || text.At(at + 1) == kComma || IsLineEnd(text.At(at + 1));
    };

    // On its own line, quotes that pair up are part of the text.
    bool inQuotes = true;
    qsizetype at = open + 1;
    for (; text.Has(at) && !IsLineEnd(text.At(at)); ++at) {
        if (text.At(at) == kComma && !inQuotes)
            return std::nullopt;
        if (text.At(at) != kQuote)
            continue;
        if (closes(at))
            return at;
        if (text.At(at + 1) == kQuote)
            ++at;
        else
            inQuotes = !inQuotes;
    }
    if (!inQuotes || !text.Has(at))
        return std::nullopt;

    // Past the line end, up to the first quote that is not doubled, which must close the field.
    const qsizetype farthest = at + kFarthestClose;
    for (at = open + 1; at < farthest && text.Has(at); ++at) {
        if (text.At(at) != kQuote)
            continue;
        if (closes(at))
            return at;
        if (text.At(at + 1) != kQuote)
            return std::nullopt;
        ++at;
    }
    return std::nullopt;
}

// Calls `field(begin, end, quoted)` for each field of the record at the start of the text, and returns where
// the record ends. A quoted field's begin and end leave its quotes out.
template <typename Text, typename Field>
qsizetype ScanRecord(const Text& text, char16_t delimiter, Field&& field)
{
    qsizetype at = 0;
    while (true) {
        const bool opensQuoted = delimiter == kComma && text.Has(at) && text.At(at) == kQuote;
        if (const std::optional<qsizetype> close = opensQuoted ? ClosingQuote(text, at) : std::nullopt) {
            field(at + 1, *close, true);
            at = *close + 1;
        } else {
            const qsizetype end = PlainEnd(text, at, delimiter);
            field(at, end, false);
            at = end;
        }
        if (!text.Has(at) || IsLineEnd(text.At(at)))
            return at;
        ++at;
    }
}

// A CR LF is one line end.
qsizetype LineEnds(QByteArrayView bytes)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at)
        count += bytes[at] == '\r' || (bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r'));
    return count;
}

} // namespace

Line SplitLine(QStringView record, QChar delimiter)
{
    Line fields;
    fields.reserve(record.count(delimiter) + 1);
    ScanRecord(InText(record), delimiter.unicode(), [&](qsizetype begin, qsizetype end, bool quoted) {
        QString text = record.sliced(begin, end - begin).toString();
        if (quoted)
            text.replace(u"\"\""_qs, QChar(kQuote));
        fields.emplace_back(std::move(text));
    });
    return fields;
}

// The bytes from the next record on, read from the file as they are needed.
class DelimitedFile::Unread {
public:
    explicit Unread(DelimitedFile& file) : m_file(file) {}
    bool Has(qsizetype at) const { return m_file.m_next + at < m_file.m_bytes.size() || m_file.ReadMore(); }
    char16_t At(qsizetype at) const { return static_cast<uchar>(m_file.m_bytes[m_file.m_next + at]); }

private:
    DelimitedFile& m_file;
};

DelimitedFile::DelimitedFile(const QString& path, QChar delimiter) : m_file(path), m_delimiter(delimiter)
{
    RefuseMissingOrSpecialFile(path);
    if (!m_file.open(QIODevice::ReadOnly))
        throw FileError(path, m_file.errorString());

    const QByteArray mark = m_file.peek(3);
    if (mark.startsWith("\xff\xfe") || mark.startsWith("\xfe\xff"))
        m_utf16.emplace(QStringDecoder::Utf16);
    else if (mark == "\xef\xbb\xbf")
        m_file.skip(mark.size());

    // Decided once, so that a record of a Windows-1252 file whose bytes happen to be UTF-8 reads like the
    // rest, and the preview reads as the import will. A UTF-8 mark that the bytes after it belie does not
    // turn those bytes into replacement characters.
    const bool utf8 = m_utf16 || ReadsAsUtf8(m_file);
    constexpr auto kEachRecordAlone =
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    m_decoder = utf8 ? QStringDecoder(QStringDecoder::Utf8, kEachRecordAlone)
                     : QStringDecoder("windows-1252", kEachRecordAlone);
    if (!m_decoder.isValid())
        m_decoder = QStringDecoder(QStringDecoder::Latin1, kEachRecordAlone);
}

std::optional<Line> DelimitedFile::ReadLine()
{
    // Empty lines are passed over; the one after a record is its line end.
    bool afterCr = false;
    while (true) {
        if (m_next == m_bytes.size() && !ReadMore())
            return {};
        const char byte = m_bytes.at(m_next);
        if (!IsLineEnd(byte))
            break;
        m_nextLine += byte == '\r' || !afterCr;
        afterCr = byte == '\r';
        ++m_next;
    }

    bool quoted = false;
    const qsizetype length = ScanRecord(Unread(*this), m_delimiter.unicode(),
                                        [&](qsizetype, qsizetype, bool isQuoted) { quoted |= isQuoted; });
    const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(m_next, length);
    m_lineNumber = m_nextLine;
    if (quoted)
        m_nextLine += LineEnds(bytes);
    m_next += length;
    return SplitLine(QString(m_decoder.decode(bytes)), m_delimiter);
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
