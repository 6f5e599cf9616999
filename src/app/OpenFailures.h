// Why documents did not open, and how the failures of one start are said in one message.
#pragma once

#include "platform/UserInterface.h"

#include <QList>
#include <QString>

#include <exception>

namespace quillory {

struct OpenFailure {
    QString file;
    QString reason;
    bool newerVersion = false; // the document was written by a newer version of the program
};

// The failure that the exception met while opening `file` stands for.
OpenFailure FailureOf(const QString& file, const std::exception& error);

// One message for the files of one start: each that did not open with its reason, and how many files were
// left out unopened. A single failure reads as its reason, with the file below.
Question CouldNotOpen(const QList<OpenFailure>& failures, qsizetype leftOut, qsizetype most);

} // namespace quillory
