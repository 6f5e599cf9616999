// A list with a current cell, whose cells can be filled and cleared a block at a time.
#pragma once

#include "toolkit/Listbox.h"

namespace quillory {

class PinnedColumn;

// A cell's new value as it would be typed; for a check box "1" or "0".
struct CellEdit {
    int row;
    int column;
    QString text;
};

// It answers the Edit menu while it has the focus. CellAction() is raised once for each change that has been
// stored, with the first of its cells.
class SelectListbox : public Listbox {
    Q_OBJECT

public:
    SelectListbox();

    QList<bool> ColumnIsEditable; // a column beyond its end is editable

    // While it is on, dragging selects a block of cells instead of moving rows.
    bool InSelectionMode() const { return m_selectionMode; }
    void SetInSelectionMode(bool on);

    int CurrentRow() const { return currentIndex().row(); } // both are -1 without a current cell
    int CurrentColumn() const { return currentIndex().column(); }
    void GoToCell(int row, int column); // selects its row and scrolls to it
    bool IsInBlock(int row, int column) const;

    // This column stays in view however far the list scrolls sideways; -1 for none.
    void SetPinnedColumn(int column);
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& cell, ScrollHint hint = EnsureVisible) override;

    virtual bool CanChange(int row, int column) const;

    // What the cell holds, as it would be typed.
    virtual QString CellValue(int row, int column) const;

    // All or nothing, but for the cells that cannot be changed, which are skipped. Throws Error.
    void ChangeCells(QList<CellEdit> edits);

    // These work on the block. One that is a single row high takes its values from the row above, and one
    // that is a single column wide from the column to its left.
    void FillDown();
    void FillRight();
    void Clear();

protected:
    virtual void StoreCells(const QList<CellEdit>& edits);
    void ShowValue(int row, int column, const QString& text);

    void ToggleCheck(int row, int column) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The block is the selected rows, from the anchor's column to the current one.
    QList<int> BlockRows() const;
    QList<int> BlockColumns() const;

    PinnedColumn* m_pinned;
    bool m_selectionMode = false;
    bool m_extending = false; // the current cell is moving and the anchor is not
    int m_anchorColumn = -1;
};

} // namespace quillory
