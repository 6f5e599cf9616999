#include "widgets/numberTextArea.h"

#include "widgets/KeyFilter.h"

namespace quillory {

numberTextArea::numberTextArea(const QString& text) : QLineEdit(text)
{
    FilterTypedCharacters(*this, [](QChar typed) { return QStringView(u"0123456789.").contains(typed); });
}

} // namespace quillory
