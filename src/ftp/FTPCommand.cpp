#include "ftp/FTPCommand.h"

#include "ftp/FTPModule.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <utility>

namespace quillory {

FTPCommand::FTPCommand(QString command, QString parameter)
    : m_command(std::move(command)), m_parameter(std::move(parameter))
{
}

FTPCommand::FTPCommand(QString command, qint64 parameter)
    : FTPCommand(std::move(command), QString::number(parameter))
{
}

FTPCommand::FTPCommand(QString command, QString parameter, FTPTransfer transfer)
    : m_command(std::move(command)), m_parameter(std::move(parameter)), m_transfer(std::move(transfer))
{
}

FTPCommand FTPCommand::Parse(const QString& line)
{
    return FTPCommand(line.section(u' ', 0, 0), FTPModule::GetAfter(line, " "));
}

bool FTPCommand::Is(QStringView command) const
{
    return EqualsNoCase(m_command, command);
}

qint64 FTPCommand::Numeric() const
{
    return LeadingCount(m_parameter);
}

FTPCommand FTPCommand::AsInternal() const
{
    FTPCommand command = *this;
    command.m_internal = true;
    return command;
}

QString FTPCommand::Text() const
{
    return HasParameter() ? m_command + u' ' + m_parameter : m_command;
}

FTPCommand FTPCommand::Redacted() const
{
    return Is(u"PASS") ? FTPCommand(m_command) : *this;
}

qint64 LeadingCount(QStringView text)
{
    constexpr double kLargestExact = 0x1p53;
    const double count = LeadingNumber(text);
    return count >= 0 && count <= kLargestExact ? static_cast<qint64>(count) : 0;
}

} // namespace quillory
