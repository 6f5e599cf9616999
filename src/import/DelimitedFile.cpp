#include "import/DelimitedFile.h"

#include "import/Decode.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace quillory {
namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kComma = u',';

// How a quoted field ends: at a quote that stands before a comma or the end of the text; or the text ends
// inside its quotes; or it turns out to be no quoted field at all.
struct Quoted {
    enum class End : quint8 { Closed, Open, NotQuoted } how;
    qsizetype end = 0; // just past the closing quote
};

// Scans a quoted field from `from` on, inside its quotes if `inQuotes`. Works on text and on the bytes of any
// encoding in which quote and comma are single bytes.
template <typename Text>
Quoted ScanQuoted(Text text, qsizetype from, bool inQuotes)
{
    using enum Quoted::End;
    for (qsizetype at = from; at < text.size(); ++at) {
        if (text[at] == kComma && !inQuotes)
            return {NotQuoted}; // as in: "Big" Al,"Lee"
        if (text[at] != kQuote)
            continue;
        if (at + 1 == text.size() || text[at + 1] == kComma)
            return {Closed, at + 1};
        if (text[at + 1] == kQuote)
            ++at;
        else
            inQuotes = !inQuotes;
    }
    return {inQuotes ? Open : NotQuoted};
}

template <typename Text>
Quoted ScanField(Text text)
{
    return text.size() > 0 && text[0] == kQuote ? ScanQuoted(text, 1, true) : Quoted{Quoted::End::NotQuoted};
}

template <typename Text>
qsizetype NextComma(Text text)
{
    return std::find(text.begin(), text.end(), kComma) - text.begin();
}

// Whether the last field of a comma-delimited line is still inside its quotes where the line ends.
bool EndsInQuotes(QByteArrayView line)
{
    while (true) {
        const Quoted field = ScanField(line);
        if (field.how == Quoted::End::Open)
            return true;
        const qsizetype end = field.how == Quoted::End::Closed ? field.end : NextComma(line);
        if (end == line.size())
            return false;
        line = line.sliced(end + 1);
    }
}

} // namespace

Line SplitLine(QStringView text, QChar delimiter)
{
    Line fields;
    fields.reserve(text.count(delimiter) + 1);
    while (true) {
        const Quoted quoted = delimiter == kComma ? ScanField(text) : Quoted{Quoted::End::NotQuoted};
        const bool isQuoted = quoted.how == Quoted::End::Closed;
        const qsizetype end = isQuoted ? quoted.end : std::ranges::find(text, delimiter) - text.begin();
        if (isQuoted)
            fields.emplace_back(text.sliced(1, end - 2).toString().replace(u"\"\""_qs, QChar(kQuote)));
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
    while (true) {
        if (m_next == m_bytes.size() && !ReadMore())
            return {};
        if (const char byte = m_bytes.at(m_next); byte != '\r' && byte != '\n')
            break;
        ++m_next;
    }

    qsizetype length = LineEnd(0);
    if (m_delimiter == kComma && m_quotesSpanLines &&
        EndsInQuotes(QByteArrayView(m_bytes).sliced(m_next, length)))
        length = QuotedRecordLength(length);

    const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(m_next, length);
    m_next += length;
    return SplitLine(DecodeUtf8Or("windows-1252", bytes), m_delimiter);
}

qsizetype DelimitedFile::LineEnd(qsizetype from)
{
    qsizetype at = from;
    while (m_next + at < m_bytes.size() || ReadMore()) {
        const char byte = m_bytes.at(m_next + at);
        if (byte == '\r' || byte == '\n')
            break;
        ++at;
    }
    return at;
}

// As a spreadsheet writes a cell that holds line breaks. A field that never closes as it should makes every
// line a record of its own again, as it would be without quotes, so that the rest of the file is not taken
// for it.
qsizetype DelimitedFile::QuotedRecordLength(qsizetype firstLine)
{
    qsizetype end = firstLine;
    while (m_next + end < m_bytes.size()) { // the line end within the field is part of it
        const qsizetype from = end + 1;
        end = LineEnd(from);
        const QByteArrayView line = QByteArrayView(m_bytes).sliced(m_next + from, end - from);
        const Quoted field = ScanQuoted(line, 0, true);
        if (field.how == Quoted::End::Open)
            continue;
        if (field.how == Quoted::End::NotQuoted)
            break;
        if (field.end == line.size() || !EndsInQuotes(line.sliced(field.end + 1)))
            return end;
    }
    m_quotesSpanLines = false;
    return firstLine;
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
