// A report while it is being edited. The document sees nothing of it until it is saved.
#pragma once

#include "reporteditor/Formulas.h"

namespace quillory {

class ReportDraft {
public:
    // The stored report with this ID; a new one, to stand last in the list, when there is none to read.
    ReportDraft(Database& db, std::optional<RowId> id);

    ListClass report;

    // Whether the document holds a version of it.
    bool IsStored() const { return m_stored; }

    // Appends a column with a name but no formula yet.
    void AddField();

    // Numbers the columns: `order` holds the position in Fields of the first, the second and so on.
    void UpdateFieldOrders(const QList<int>& order);

    // The column as the report runs it, as the save tries it too.
    FormulaTest TestField(const ListFieldsClass& field) const;

    // Both return the empty text, or what is wrong with the report.
    QString ReportIsValid() const;

    // Replaces the stored report, all or nothing; Fields are then in their fieldOrder. A save that is
    // refused, or that throws DatabaseError, changes the draft no more than the document.
    [[nodiscard]] QString Save();

private:
    Database& m_db;
    bool m_stored = false;
};

} // namespace quillory
