// Reads a tab- or comma-delimited text file line by line.
#pragma once

#include "import/Lines.h"

#include <QFile>
#include <QStringDecoder>

namespace quillory {

// Fields are not trimmed. Quotes matter only between commas: a field that opens with one, and closes with one
// just before a comma or the line's end, may hold commas, doubled quotes and line ends.
Line SplitLine(QStringView text, QChar delimiter);

// Lines end in CR, LF or both, except inside a quoted field of a comma-delimited file. The text is UTF-16 if
// a byte-order mark says so, else UTF-8, else Windows-1252. Failures throw FileError.
class DelimitedFile {
public:
    DelimitedFile(const QString& path, QChar delimiter);

    // The next line that is not empty; nothing at the end of the file.
    std::optional<Line> ReadLine();

private:
    // Counted from the next line's start: where a line ends, or the file.
    qsizetype LineEnd(qsizetype from);
    qsizetype QuotedRecordLength(qsizetype firstLine);
    bool ReadMore();

    QFile m_file;
    QChar m_delimiter;
    std::optional<QStringDecoder> m_utf16;
    QByteArray m_bytes; // UTF-16 is held as UTF-8
    qsizetype m_next = 0;
    bool m_quotesSpanLines = true;
};

} // namespace quillory
