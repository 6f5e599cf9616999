// The list that shows a report on screen.
#pragma once

#include "render/ReportTable.h"
#include "toolkit/ColumnWidths.h"
#include "toolkit/Listbox.h"

namespace quillory {

class ReportListboxClass : public Listbox {
    Q_OBJECT

public:
    explicit ReportListboxClass(Database& db, QWidget* parent = nullptr);

    // A failure is shown to the user, and leaves the report's columns without rows.
    void ShowReport(RowId listID, RowId idx);
    void ShowWithoutRows(RowId listID);
    void ShowNothing();

    // What is shown, in its current order and with its current widths.
    ReportTable Table() const;

    // Stores the list's current widths with the report; after a change of mode, hidden fields' in that mode.
    void UpdateColWidths(std::optional<ColumnWidth::Unit> mode = std::nullopt);

    void Sort() override;

signals:
    // The user sorted, or finished dragging a column's border; the report has already stored it.
    void ReportChanged();

private:
    void Show(std::optional<RowId> listID, ReportTable table);
    void ShowRows();
    ListRow MakeRow(int row) const;

    Database& m_db;
    std::optional<RowId> m_listID;
    ReportTable m_table;
};

} // namespace quillory
