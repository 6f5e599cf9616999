// A list that is typed into like a spreadsheet.
#pragma once

#include "grids/SelectListbox.h"
#include "platform/Command.h"

#include <QSet>

class QLineEdit;

namespace quillory {

class EditListbox : public SelectListbox {
    Q_OBJECT

public:
    EditListbox();
    ~EditListbox() override;

    // One entry per column, once UpdateColumnCount() has run.
    QList<bool> ColumnIsNumber;
    QList<bool> NumberIsDecimal;
    QList<bool> ColumnIsUnlocked; // can be changed in a locked row too
    QList<int> ColType;           // these two are only kept, for the lists that older files store
    QList<int> ColumnTieBreaker;

    QSet<int> LockedRows;   // they stay in their places
    bool UseArrows = false; // Left and Right act as Tab does

    // Unlocks all rows, and updates the column count.
    void Initialize();

    // Sizes the per-column lists. Columns that were there keep their entries.
    void UpdateColumnCount();

    // Locks the rows at these comma-separated positions.
    void LockRows(const QString& positions);

    // Goes to a cell and, if it can be typed into, opens it with its text selected.
    void EnterEditMode(int row, int column);
    bool IsEditing() const { return m_editing.has_value(); }

    // Closes the open cell and stores its text. False, after a message, when the text was refused.
    bool CommitEdit();

    bool CanChange(int row, int column) const override;

signals:
    // The user has changed the text of the open cell.
    void Typed();
    // The open cell has closed. Unless `stored`, the cell keeps the value it had: the edit was given up with
    // Escape, its text was typed back, or the value was refused.
    void Closed(bool stored);

protected:
    // Opens the current cell. What was `typed` to open it replaces its text.
    virtual void OpenCell(const std::optional<QString>& typed);

    void StoreCells(const QList<CellEdit>& edits) override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;

private:
    bool CanMove(const QList<int>& rows, int before) const;
    void OpenCurrentCell(const std::optional<QString>& typed = {});
    void CloseEditor();

    bool TakeEditorKey(QKeyEvent& key);
    bool TakeMovingKey(const QKeyEvent& key);
    QModelIndex NextEditableCell(QModelIndex from, bool forward) const;

    QLineEdit* m_editor;
    std::optional<CellEdit> m_editing; // the open cell, with the text it had
    std::optional<PendingEdit> m_pending;
};

} // namespace quillory
