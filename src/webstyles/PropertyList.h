// The style editor's list of properties: colours show as swatches, and a double click edits a value.
#pragma once

#include "platform/Command.h"
#include "toolkit/Listbox.h"

namespace quillory {

class PropertyList : public Listbox {
    Q_OBJECT

public:
    static constexpr int kValueColumn = 1;

    PropertyList();

    // As if the user had typed it.
    void ChangeValue(int row, const QString& value);

signals:
    void ValueChanged(int row, const QString& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CommitEditor();

    PendingEdit m_pendingEdit;
};

} // namespace quillory
