// The exception whose text is meant for the user.
#pragma once

#include <QString>

#include <stdexcept>

namespace quillory {

// An expected failure: the command that meets it ends, and the user reads Message().
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromUtf8(what()); }
};

} // namespace quillory
