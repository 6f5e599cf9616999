// The text in which report definitions travel between documents, and in which the default reports come.
#pragma once

#include "platform/Database.h"

namespace quillory {

class SportInterface;

class IncorrectReportFormat : public Error {
public:
    IncorrectReportFormat() : Error("Incorrect Report format for file. The report could not be imported.") {}
};

namespace ExchangeText {

// Throws Error, naming the report, when one of them holds a separator.
QString Write(Database& db, const QList<RowId>& reports);

// Adds the text's reports, all or none, and returns their number. Throws IncorrectReportFormat or
// DatabaseError.
int Import(Database& db, const QString& text);

// Replaces all reports by the sport's own. If that fails the reports stay as they are.
void RestoreDefaults(Database& db, const SportInterface& sport);

} // namespace ExchangeText

} // namespace quillory
