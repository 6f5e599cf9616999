#include "ftp/FTPResponse.h"

#include "ftp/FTPCommand.h"
#include "platform/Numbers.h"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace quillory {

FTPResponse FTPResponse::Parse(const QString& line)
{
    const QString code = line.left(3);
    if (std::ranges::count_if(code, [](QChar c) { return c >= u'0' && c <= u'9'; }) != 3)
        return {0, line, true};
    return {code.toInt(), line.mid(4), line.mid(3, 1) != u" "};
}

std::optional<qint64> FTPResponse::Size() const
{
    if (code != 213 || !IsNumeric(message))
        return std::nullopt;
    return LeadingCount(message);
}

QString FTPResponse::Text() const
{
    return code == 0 ? message : QString::number(code) + (partial ? u'-' : u' ') + message;
}

std::optional<FTPResponse> ReplyReader::Next(QStringConverter::Encoding encoding)
{
    for (qsizetype end = m_bytes.indexOf("\r\n"); end >= 0; end = m_bytes.indexOf("\r\n")) {
        const QString line = QStringDecoder(encoding, QStringDecoder::Flag::Stateless)(m_bytes.left(end));
        m_bytes.remove(0, end + 2);
        m_linesLength += end + 2;

        FTPResponse reply = FTPResponse::Parse(line);
        if (m_code == 0)
            m_code = reply.code;

        // Within a long reply, a line that starts with some other number is only text.
        const bool ours = reply.code == m_code;
        m_lines << (ours ? reply.message : line);
        if (ours && !reply.partial) {
            reply.message = std::exchange(m_lines, {}).join(u'\r');
            m_linesLength = 0;
            m_code = 0;
            return reply;
        }
    }
    return std::nullopt;
}

bool ReplyReader::Overflowing() const
{
    constexpr qsizetype kLongestReply = 1 << 20;
    return m_linesLength + m_bytes.size() > kLongestReply;
}

} // namespace quillory
