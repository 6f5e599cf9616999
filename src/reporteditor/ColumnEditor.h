// The list of a report's columns, and the inputs that show one of them and write straight into it.
#pragma once

#include "reporteditor/Formulas.h"

#include <QObject>

class QGroupBox;

namespace quillory {

class AutoButton;
class ComboBox;
class FormulaTools;
class Holder;
class Listbox;
class PopupMenu;
class ReportDraft;
class numbersLetters;

// Name, formula and favourites go to the current column, which is the one that the inputs show. Format,
// alignment and width go to the columns of all selected rows.
class ColumnEditor : public QObject {
    Q_OBJECT

public:
    ColumnEditor(Database& db, Holder& page);

    Listbox* lbReportFields;
    AutoButton* cAddField;
    FormulaTools* formulaTools;

    // Lists the columns of a draft, or none. The draft must last until the next call.
    void Load(ReportDraft* draft);

    // Numbers the draft's columns as their rows stand.
    void UpdateFieldOrders();

    // A save has put the draft's columns into the order of their rows.
    void FieldsWereSorted();

signals:
    void Modified();

private:
    using FieldChange = std::function<void(ListFieldsClass&)>;

    void AddInputs(Holder& page);
    void ConnectInputs();

    // A column is known by its position in the draft's Fields, which its row's Idx cell holds.
    int FieldOfRow(int row) const;
    int RowOfField(int field) const;
    void ShowRow(int row, int field);

    void SelectionChanged();
    void populateFieldInputs();

    void ChangeRow(int row, const FieldChange& change);
    void ChangeCurrent(const FieldChange& change);
    void ChangeSelected(const FieldChange& change);
    void TakeFavorite(const Favorite& favorite);
    void AddField();
    void DeleteField();

    AutoButton* cRemoveField;
    QGroupBox* gbFields;
    numbersLetters* efFieldName;
    ComboBox* cbFormat;
    PopupMenu* pmAlign;
    ComboBox* cbColWidth;

    ReportDraft* m_draft = nullptr;
    std::optional<int> m_current;
    bool m_loading = false; // what changes in the inputs is not the user's doing
};

} // namespace quillory
