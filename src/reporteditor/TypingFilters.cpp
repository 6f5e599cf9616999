#include "reporteditor/TypingFilters.h"

#include "widgets/KeyFilter.h"

#include <QComboBox>

namespace quillory {
namespace {

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool TypesFirstCharacter(const QLineEdit& field)
{
    return (field.hasSelectedText() ? field.selectionStart() : field.cursorPosition()) == 0;
}

} // namespace

numbersLetters::numbersLetters()
{
    FilterTypedCharacters(*this, [this](QChar typed) { return Accepts(typed); });
}

bool numbersLetters::Accepts(QChar typed) const
{
    if (IsDigit(typed))
        return allowFirstCharNumber || !TypesFirstCharacter(*this);
    const bool isLetter = (typed >= u'A' && typed <= u'Z') || (typed >= u'a' && typed <= u'z');
    return isLetter || (allowSpaces && typed == u' ') || allowCharacters.contains(typed, Qt::CaseInsensitive);
}

void AcceptOnlyWidths(QComboBox& box)
{
    FilterTypedCharacters(box, [&box](QChar typed) {
        const bool isUnit = typed == u'*' || typed == u'%';
        return IsDigit(typed) || typed == u'.' || (isUnit && !TypesFirstCharacter(*box.lineEdit()));
    });
}

} // namespace quillory
