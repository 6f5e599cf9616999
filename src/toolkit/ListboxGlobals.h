// Rewrites a list's column widths in another form, keeping their proportions, or fits them to the texts.
#pragma once

#include "toolkit/Listbox.h"

namespace quillory::ListboxGlobals {

// Each column is then independent, and the list scrolls sideways.
void SetPercentageWidths(Listbox& list);

// The columns then always fill the list; the narrowest is "1*".
void SetRelativeWidths(Listbox& list);

// The mode "Percentage" or "Relative" is applied afterwards; any other leaves pixel widths.
void FitColumnsToText(Listbox& list, const QString& mode);

} // namespace quillory::ListboxGlobals
