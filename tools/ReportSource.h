// Turns the readable report definitions of resources/reports/ into a sport's default reports.
#pragma once

#include "model/Document.h"
#include "model/lists/ListClass.h"

namespace quillory::ReportSource {

// The favourite fields of a report kind, as columns.
QList<ListFieldsClass> Favourites(const SportInterface& sport, ReportKind kind);

// Builds the reports that a source text defines and adds them to a document that has none yet. Throws Error
// for a line it does not understand and for a report whose statement does not run.
void AddReports(Document& document, const QString& source);

// A sport's default report file, under the source tree's resources folder.
QString GeneratedPath(const QString& resources, Sport sport);

// What the generated file is to hold: the reports of the source file, in the report exchange text.
QString Generate(const QString& resources, Sport sport);

} // namespace quillory::ReportSource
