#include "reporteditor/FormulaField.h"

#include "platform/Text.h"

#include <QKeyEvent>
#include <QMimeData>

namespace quillory {

void FormulaField::SetText(const QString& text)
{
    setPlainText(text);
    moveCursor(QTextCursor::End);
}

void FormulaField::AddToField(const QString& text)
{
    insertPlainText(text);
    setFocus();
}

void FormulaField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        TextArea::keyPressEvent(event);
}

void FormulaField::insertFromMimeData(const QMimeData* source)
{
    insertPlainText(ReplaceLineEndings(source->text(), " "));
}

} // namespace quillory
