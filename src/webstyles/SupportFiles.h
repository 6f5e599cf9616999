// The page template and the style sheet. A document uses the program's until it holds copies of its own.
#pragma once

#include <QString>

#include <array>

namespace quillory {

class Database;

enum class SupportFile { ReportTemplate, MasterStyles };

inline constexpr std::array kSupportFiles = {SupportFile::ReportTemplate, SupportFile::MasterStyles};

namespace SupportFiles {

// Of the file in the resources folder, and of the document's variable.
QString Name(SupportFile file);

QString DefaultText(SupportFile file);
QString Text(Database& db, SupportFile file);
void Store(Database& db, SupportFile file, const QString& text);

// Stores both default texts. Throws Error, and stores nothing, when one of them is missing.
void RestoreDefaults(Database& db);

// The line of a page that the style sheet takes the place of.
inline constexpr QStringView kImportLine = uR"(@import url("MasterStyles.css");)";

} // namespace SupportFiles

} // namespace quillory
