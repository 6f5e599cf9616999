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

// The style sheet as it may stand inside a page's style element: nothing in it can end the element, and so
// no sheet can put mark-up or script into the page. CSS reads the "<\/" that it writes for "</" alike.
QString Inlined(const QString& styleSheet);

} // namespace SupportFiles

} // namespace quillory
