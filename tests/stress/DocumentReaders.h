// The readers of Readers.h whose bytes are, or end up in, a document.
#pragma once

#include "stress/Readers.h"

namespace quillory {

extern const Reader kDocumentFileReader;
extern const Reader kDocumentContentsReader;
extern const Reader kExchangeTextReader;
extern const Reader kReportFormulasReader;

} // namespace quillory
