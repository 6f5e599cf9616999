// Reads a tab- or comma-delimited text file record by record.
#pragma once

#include "import/Lines.h"

#include <QFile>
#include <QStringDecoder>

namespace quillory {

// The fields of one record as DelimitedFile reads it. Fields are not trimmed. In a comma-delimited record a
// field that opens with a quote is quoted when it closes properly: at a quote that stands just before a comma
// or the record's end. Its text is what lies between the two quotes, with every doubled quote read as one.
// Within its own line a quoted field may also hold quotes that pair up ("Al "Big" Lee, Jr."), and a comma
// between such a pair means that it was never quoted ("Big" Al). A quoted field that goes on past a line end
// holds only doubled quotes until it closes, within a megabyte of that line end, so that a stray quote cannot
// reach into the lines after it or make a preview read the whole file. A field that does not close properly
// is text like any other, up to the next comma or line end.
Line SplitLine(QStringView record, QChar delimiter);

// Records end where a line ends (CR, LF or both), except inside a quoted field that goes on past the line end
// and closes properly; so a quote that does not close leaves its own line standing alone, and the lines after
// it read as they would without it. The whole text is in one encoding: UTF-16 if a byte-order mark says so,
// else UTF-8 if every byte of the file after any UTF-8 mark is that, else Windows-1252. Failures throw
// FileError.
class DelimitedFile {
public:
    DelimitedFile(const QString& path, QChar delimiter);

    // The next record that is not empty; nothing at the end of the file.
    std::optional<Line> ReadLine();

    // The line of the file, counted from 1, on which the record last read begins.
    qsizetype LineNumber() const { return m_lineNumber; }

private:
    class Unread;
    bool ReadMore();

    QFile m_file;
    QChar m_delimiter;
    std::optional<QStringDecoder> m_utf16;
    QStringDecoder m_decoder; // of a record's bytes
    QByteArray m_bytes;       // UTF-16 is held as UTF-8
    qsizetype m_next = 0;
    qsizetype m_nextLine = 1; // the line on which m_next stands
    qsizetype m_lineNumber = 0;
};

} // namespace quillory
