#include "reports/ReportType.h"

#include "model/util/Strings.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <algorithm>

namespace quillory {

ReportType ReportType::FromText(const QString& text)
{
    const auto kind = static_cast<ReportKind>(LeadingInt(text));
    const bool known = kind >= ReportKind::Overall && kind <= ReportKind::Link;
    return {known ? kind : ReportKind::Overall, std::max(LeadingInt(NthField(text, ":", 2)), 0)};
}

QString ReportType::Text() const
{
    const QString number = Globals::Str(static_cast<int>(kind));
    return HasChooser() ? number + u':' + Globals::Str(chooserRow) : number;
}

} // namespace quillory
