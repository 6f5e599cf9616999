// The one list control: rows of texts and check boxes under headings.
#pragma once

#include "toolkit/ListModel.h"

#include <QTableView>

#include <optional>

namespace quillory {

// Documents store the numbers.
enum class SortDirection { Descending = -1, None = 0, Ascending = 1 };

// Rows and columns count from 0. Reading outside them gives nothing, and writing there does nothing.
// A new list has one selected row at most, headings that do not sort, and fixed columns that fill its width.
class Listbox : public QTableView {
    Q_OBJECT

public:
    // Without headings the list has one column and no heading row.
    explicit Listbox(const QStringList& headings = {}, const QString& columnWidths = {});

    // Each hook is optional, and an exception from it becomes its message.
    struct Hooks {
        // Before the list acts on a press. True means that the press has been dealt with.
        std::function<bool(int row, int column)> takeCellClick;
        // Before a click on a heading sorts. False refuses.
        std::function<bool(int column, SortDirection direction)> allowSort;
        // Whether `a` stands before `b`; it must not throw. Else empty cells come first, then numbers, then
        // texts.
        std::function<bool(const ListRow& a, const ListRow& b, int column, SortDirection direction)>
            comesBefore;
        // Before dragged rows are put in front of the row `before`, which is ListCount() at the end. False
        // refuses.
        std::function<bool(const QList<int>& rows, int before)> allowDrag;
    };
    Hooks hooks;

    // Manners
    void SetHasHeading(bool shown);
    void SetMultipleSelection(bool multiple);
    void SetSortable(bool sortable);
    void SetRowsDraggable(bool draggable) { m_rowsDraggable = draggable; }
    bool RowsDraggable() const { return m_rowsDraggable; }
    void SetScrollsSideways(bool scrolls);
    bool ScrollsSideways() const { return horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
    void SetRowHeight(int pixels); // the font's own when it is smaller than that, or -1
    void SetTextSize(int pixels);
    void SetCellBackground(std::function<QColor(int row, int column)> background);

    // Columns
    int ColumnCount() const { return m_model->columnCount(); }
    void SetColumnCount(int count);
    ListColumn Column(int column) const { return m_model->Column(column); }
    void SetColumns(const QList<ListColumn>& columns);
    QString Heading(int column) const { return Column(column).heading; }
    void SetHeading(int column, const QString& heading);
    void SetColumnAlignment(int column, Align alignment);
    void SetColumnIsCheckBox(int column, bool isCheckBox = true);
    void SetColumnResizable(int column, bool resizable);
    void SetColumnsResizable(bool resizable); // also those added later

    // Widths: see ColumnWidth. They read back in the form they were set in, also after the user's dragging.
    QString ColumnWidths() const; // joined by commas
    void SetColumnWidths(const QString& widths);
    QString ColumnWidthExpression(int column) const { return Column(column).width; }
    void SetColumnWidthExpression(int column, const QString& width);
    QList<int> ActualWidths() const; // in pixels, right also while the list is hidden

    // Rows
    int ListCount() const { return m_model->rowCount(); }
    const ListRow& Row(int row) const { return m_model->Row(row); }
    int AddRow(const QStringList& texts = {}, const QVariant& tag = {}); // returns its index
    void InsertRow(int before, ListRow row);
    void RemoveRow(int row);
    void DeleteAllRows() { SetRows({}); }
    void SetRows(std::vector<ListRow> rows);        // the quick way to fill; it leaves no selection
    void SetRowSource(int count, RowSource source); // the same, but only rows that are read are made
    void MoveRows(const QList<int>& rows, int before);

    // Cells
    QString Cell(int row, int column) const { return Row(row).Text(column); }
    bool CellCheck(int row, int column) const { return Row(row).Checked(column); }
    QVariant CellTag(int row, int column) const { return Row(row).extras.value(column).tag; }
    bool CellBold(int row, int column) const { return Row(row).extras.value(column).bold; }
    bool CellItalic(int row, int column) const { return Row(row).extras.value(column).italic; }
    QVariant RowTag(int row) const { return Row(row).tag; }
    void SetCell(int row, int column, const QString& text);
    void SetCellCheck(int row, int column, bool checked);
    void SetCellTag(int row, int column, const QVariant& tag);
    void SetCellBold(int row, int column, bool bold);
    void SetCellItalic(int row, int column, bool italic);
    void SetRowTag(int row, const QVariant& tag);
    void SetRowPicture(int row, const QPixmap& picture);

    // Selection
    int ListIndex() const; // the first selected row, or -1
    void SetListIndex(int row);
    QList<int> SelectedRows() const; // ascending
    void SetSelectedRows(const QList<int>& rows);
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);

    // Sorting. It is stable, and the selection stays with its rows.
    int SortedColumn() const { return m_sortedColumn; } // -1 for none
    SortDirection SortedDirection() const { return m_sortDirection; }
    void SetSortedColumn(int column, SortDirection direction = SortDirection::Ascending); // only marks it
    virtual void Sort();

    void keyboardSearch(const QString&) override {}

signals:
    // The selection has changed or was set by code, even to what it was; or a selected row has gone.
    void Change();
    // The user has ticked or unticked a box. That leaves the selection as it is.
    void CellAction(int row, int column);
    void DoubleClick(int row, int column);
    // The user has dragged rows to a new place.
    void DropObject();
    // The user has let go of a column's edge.
    void ColumnsResized();
    void Sorted();

protected:
    // Ticks or unticks a box as a click does.
    virtual void ToggleCheck(int row, int column);

    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ChangeExtras(int row, int column, const std::function<void(CellExtras&)>& change);
    void ChangeRows(bool raisesChange, const std::function<void()>& change);
    void Select(const QList<int>& rows);
    void MakeCurrent(int row, int column);
    void Reorder(const std::vector<int>& oldRows);
    void HeadingClicked(int column);

    QStringList WidthExpressions() const;
    void SetWidthExpressions(const QStringList& widths);
    int AvailableWidth() const;
    void LayOut();
    void ColumnDragged(int column, int width);

    bool TakePress(const QMouseEvent& event);
    int GapAt(int y) const;

    ListModel* m_model;
    bool m_quiet = false;
    int m_rowHeight = -1;

    int m_sortedColumn = -1;
    SortDirection m_sortDirection = SortDirection::None;

    bool m_columnsResizable = false;
    bool m_layingOut = false;
    bool m_headingPressed = false;
    bool m_columnDragged = false;

    bool m_rowsDraggable = false;
    bool m_pressTaken = false;
    std::optional<QPoint> m_dragStart;
    std::optional<int> m_dropGap; // while rows are being dragged
};

} // namespace quillory
