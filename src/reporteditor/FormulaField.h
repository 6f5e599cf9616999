// The field in which a column's formula is written.
#pragma once

#include "toolkit/Controls.h"

namespace quillory {

// It holds one line, wrapped so that a long formula can be read whole. Its selection outlasts its focus.
class FormulaField : public TextArea {
    Q_OBJECT

public:
    // Leaves the caret at the end, where the next piece of the formula belongs.
    void SetText(const QString& text);

    // Puts the text in the place of the selection, or at the caret, and takes the focus.
    void AddToField(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace quillory
