#include "widgets/numberTextArea.h"

#include <QKeyEvent>

namespace quillory {

void numberTextArea::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool typesCharacter = !text.isEmpty() && text.front().category() != QChar::Other_Control &&
                                !event->modifiers().testFlag(Qt::ControlModifier);
    if (!typesCharacter || QStringView(u"0123456789.").contains(text.front()))
        QLineEdit::keyPressEvent(event);
}

} // namespace quillory
