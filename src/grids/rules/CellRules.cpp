#include "grids/rules/CellRules.h"

#include "model/util/ValidDate.h"
#include "platform/Dates.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

#include <cmath>

namespace quillory {
namespace {

Value ParseNumber(const QString& text, bool whole)
{
    const double number = LeadingNumber(text);
    if (!IsNumeric(text) || !std::isfinite(number))
        throw Error(u"'%1' is not a number. The cell keeps its value."_qs.arg(text));
    if (!whole)
        return number;
    if (number != std::trunc(number))
        throw Error(u"'%1' is not a whole number. The cell keeps its value."_qs.arg(text));
    if (number != ToInt(number))
        throw Error(u"'%1' is too large a number. The cell keeps its value."_qs.arg(text));
    return ToInt(number);
}

} // namespace

CellKind CellKindOf(FieldType type)
{
    if (IsWholeNumberType(type))
        return CellKind::WholeNumber;
    if (IsDecimalType(type))
        return CellKind::Decimal;
    if (type == FieldType::Boolean)
        return CellKind::CheckBox;
    return type == FieldType::Date ? CellKind::Date : CellKind::Text;
}

Value ParseCell(const QString& text, CellKind kind, bool notNull)
{
    switch (kind) {
    case CellKind::WholeNumber:
    case CellKind::Decimal:
        if (text.trimmed().isEmpty())
            return notNull ? Value(0) : Value();
        return ParseNumber(text, kind == CellKind::WholeNumber);
    case CellKind::CheckBox:
        return Value(text).Bool();
    case CellKind::Date:
        if (const std::optional<QDate> date = Globals::ValidDate(text.trimmed()))
            return SqlDate(*date);
        break;
    case CellKind::Text:
        break;
    }
    return text;
}

std::optional<QDate> ReadDate(const QString& text)
{
    const QDate stored = FromSqlDate(text);
    return stored.isValid() ? stored : Globals::ValidDate(text.trimmed());
}

} // namespace quillory
