// Text functions of the FTP client: remote paths, reply texts, transfer modes and byte counts.
#pragma once

#include "ftp/FTPCommand.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quillory::FTPModule {

// What stands before or after the first separator; empty when there is none.
QString GetBefore(const QString& text, const QString& separator);
QString GetAfter(const QString& text, const QString& separator);

// In double quotes, for a progress text.
QString Quote(const QString& text);

// These ignore one "/" at the end of a path. Letter case counts, as it does on most servers.
bool MatchDirectory(const QString& first, const QString& second);
QString NameFromPath(const QString& path);
QString ParentDirectory(const QString& path, const QString& base); // the base, for a bare name

QString RelativeToAbsolute(const QString& base, const QString& name);

// The directory that the message of a 257 reply names.
QString DirectoryFromResponse(const QString& message);

// The command that leads back to `target`; none when that is unknown or is the current directory.
std::optional<FTPCommand> ChangeDirectories(const QString& target, const QString& current);

const QStringList& TextExtensions();
bool IsTextFile(const QString& path);

QString FormatBytes(qint64 count); // 512B, 12K, 1.5MB, 2.0GB

} // namespace quillory::FTPModule
