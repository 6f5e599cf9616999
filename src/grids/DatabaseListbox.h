// A grid that shows one of the document's data-entry lists, and writes what is typed straight to its table.
#pragma once

#include "grids/EditListbox.h"
#include "grids/rules/InputList.h"

namespace quillory {

class DocumentHost;

// It marks the document changed at the first key typed into a cell, and back as it was when the cell closes
// with the value that it had. Unless SetSortable(false), it stores the user's sort in the list's definition
// and applies that to every fill.
class DatabaseListbox : public EditListbox {
    Q_OBJECT

public:
    DatabaseListbox();

    QString LockedColumns = "0"; // the positions of the fields that the Edit List dialog locks

    // For a list of statistics: the columns that order its rows, and say who took part.
    QString OrderCol;
    QString CheckedCol;

    // Binds, lays out and fills. With `prefixed`, the list names its columns as "Table.Column".
    void InitializeProperties(DocumentHost& host, const QString& table, RowId listID, bool prefixed);
    const InputList& List() const { return m_list.value(); }

    // The clauses after the table's name in the next fill, and the values of their "?" places.
    void SetSelectAddons(const QString& addons, const Values& values = {});

    // Where the user is in the list: the rows selected, the current cell and how far it is scrolled.
    struct Place {
        QList<RowId> selected;
        RowId current = 0;
        int column = -1;
        QPoint scrolled;
    };
    Place CurrentPlace() const;

    // Fills anew. Rows that are still there stay selected; a query that fails is shown and leaves no rows.
    void UpdateList();
    // The same, and it goes back to a place where the user was, as far as its rows are still there.
    void UpdateList(const Place& place);

    // The same after the list's definition has changed.
    void UpdateColumns();

    void UpdateColWidths();
    int FindColumn(const QString& expression) const { return List().FindColumn(expression); }

    RowId IDOf(int row) const { return RowTag(row).toLongLong(); }
    QList<RowId> IDs() const; // as they are shown
    QList<RowId> SelectedIDs() const;
    std::optional<RowId> SelectedID() const; // the first

    // The row with this ID, or -1. It changes no selection.
    int SelectGameFromID(RowId id) const;

    // Runs the Edit List dialog.
    void EditListStructure();

    bool CanChange(int row, int column) const override;
    QString CellValue(int row, int column) const override;

signals:
    // The Edit List dialog has changed the list, and perhaps its table.
    void StructureChanged();

protected:
    void StoreCells(const QList<CellEdit>& edits) override;

private:
    Value UpdateDatabaseCell(const CellEdit& edit);
    std::vector<ListRow> ReadRows() const;
    void ReplaceRows(std::vector<ListRow> rows, const Place& place);

    DocumentHost* m_host = nullptr;
    std::optional<bool> m_savedBeforeTyping; // while the open cell has been typed into
    std::optional<InputList> m_list;
    QString m_addons;
    Values m_addonValues;
};

} // namespace quillory
