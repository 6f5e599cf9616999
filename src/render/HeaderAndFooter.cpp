#include "render/HeaderAndFooter.h"

#include "model/db/Variables.h"

namespace quillory {
namespace {

constexpr QStringView kUnwrittenFont = u"Arial";

QString VariableName(PageText which)
{
    return which == PageText::Header ? "Report Header StyledText" : "Report Footer StyledText";
}

} // namespace

StyledText LoadPageText(Database& db, PageText which)
{
    const QString xml = DatabaseGlobals::GetVariable(db, VariableName(which));
    StyledText text = XMLStyledText::LoadStyleFromString(xml).value_or(StyledText());
    for (StyleRun& run : text.runs) {
        if (run.style.font.isEmpty())
            run.style.font = kUnwrittenFont.toString();
    }
    return text;
}

void StorePageText(Database& db, PageText which, const StyledText& text)
{
    DatabaseGlobals::SetVariable(db, VariableName(which),
                                 XMLStyledText::ToString(text, kUnwrittenFont.toString()));
}

} // namespace quillory
