// The reports page's list of the shown report's fields, where they are ticked and dragged into order.
#pragma once

#include "model/DocumentHost.h"
#include "toolkit/Listbox.h"

namespace quillory {

class ReportFieldList : public Listbox {
    Q_OBJECT

public:
    explicit ReportFieldList(DocumentHost& host);

    // Without a report the list is empty and disabled.
    void LoadReportFields(std::optional<RowId> report);

    void CheckAll(bool checked);
    void ToggleSelected();

signals:
    // The stored report has changed and is to be shown afresh.
    void FieldsChanged();

private:
    void StoreChecks();
    void StoreOrder();

    DocumentHost& m_host;
    std::optional<RowId> m_report;
};

// A tick in one row of a list goes to all selected rows too. Returns the rows that now have it.
QList<int> SpreadCheck(Listbox& list, int row, int column);

// What the page's two lists have in common: a hidden ID, a Show box and a name, in rows that can be dragged.
void SetUpReportPageList(Listbox& list);
QList<RowId> IdsOfRows(const Listbox& list, const QList<int>& rows);
QList<RowId> IdsOfAllRows(const Listbox& list);

inline constexpr int kShowColumn = 1;

} // namespace quillory
