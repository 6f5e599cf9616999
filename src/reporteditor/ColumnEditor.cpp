#include "reporteditor/ColumnEditor.h"

#include "model/util/Strings.h"
#include "platform/Command.h"
#include "platform/Text.h"
#include "reporteditor/FormulaField.h"
#include "reporteditor/FormulaTools.h"
#include "reporteditor/ReportDraft.h"
#include "reporteditor/TypingFilters.h"
#include "toolkit/Holder.h"
#include "toolkit/Listbox.h"
#include "toolkit/PopupMenu.h"
#include "widgets/AutoButton.h"

#include <QGroupBox>
#include <QScopedValueRollback>

namespace quillory {
namespace {

enum ListColumnIndex { kIdx, kShow, kName, kAlign, kWidth };

constexpr auto kNoFormat = "<none>";

QString FormatFromText(const QString& text)
{
    return EqualsNoCase(text, QString(kNoFormat)) ? QString() : text;
}

// With its row chosen, if it has one; else the box would choose it on losing the focus, as if the user had.
void ShowText(ComboBox& box, const QString& text)
{
    const QString typed = box.Text();
    const int caret = box.lineEdit()->cursorPosition();
    box.SetListIndex(box.findText(text));
    box.SetText(text);
    if (text == typed)
        box.lineEdit()->setCursorPosition(caret); // the user may be in the middle of typing it
}

} // namespace

ColumnEditor::ColumnEditor(Database& db, Holder& page) : QObject(&page)
{
    using enum Lock;
    lbReportFields = page.Add<Listbox>("lbReportFields", {20, 274, 224, 178}, TopBottom,
                                       QStringList{"Idx", "Shw", "Field", "Align", "ColW"}, "27,33,,37,44");
    lbReportFields->SetTextSize(kSmallTextSize);
    lbReportFields->SetColumnIsCheckBox(kShow);
    lbReportFields->SetMultipleSelection(true);
    lbReportFields->SetRowsDraggable(true);
    cAddField = page.Add<AutoButton>("cAddField", {20, 460, 23, 20}, Left | Bottom, AutoButton::Type::Add,
                                     "Add a Field to Report");
    cRemoveField = page.Add<AutoButton>("cRemoveField", {43, 460, 23, 20}, Bottom, AutoButton::Type::Remove,
                                        "Remove Field from Report.");
    AddInputs(page);
    formulaTools = new FormulaTools(db, page, *gbFields);
    // The formula field writes into the current column at once, so that column holds what is shown.
    formulaTools->testCurrent = [this] {
        return m_draft && m_current ? m_draft->TestField(m_draft->report.Fields.at(*m_current))
                                    : FormulaTest();
    };

    ConnectGuarded(lbReportFields, &Listbox::Change, this, &ColumnEditor::SelectionChanged);
    ConnectCommand(lbReportFields, &Listbox::CellAction, this, [this](int row, int) {
        ChangeRow(row, [](ListFieldsClass& field) { field.Show = !field.Show; });
    });
    ConnectCommand(lbReportFields, &Listbox::DropObject, this, [this] {
        UpdateFieldOrders();
        emit Modified();
    });
    ConnectCommand(cAddField, &AutoButton::clicked, this, &ColumnEditor::AddField);
    ConnectCommand(cRemoveField, &AutoButton::clicked, this, &ColumnEditor::DeleteField);
    ConnectInputs();
    SelectionChanged();
}

void ColumnEditor::AddInputs(Holder& page)
{
    using enum Lock;
    gbFields = page.Add<QGroupBox>("gbFields", {256, 11, 573, 187}, LeftRight, "Field Attributes");
    const auto addLabel = [&](const QString& text, int left) {
        page.AddIn<Label>(gbFields, "st" + text, {left, 32, 80, 19}, None, text, Qt::AlignLeft,
                          kSmallTextSize);
    };

    addLabel("Name", 269);
    efFieldName = page.AddIn<numbersLetters>(gbFields, "efFieldName", {269, 51, 150, 20}, LeftRight);
    efFieldName->allowFirstCharNumber = true;
    efFieldName->allowSpaces = true;
    efFieldName->allowCharacters = R"()(*&^%$#@!}{|\][:;<>,.?/+_-=~)";

    addLabel("Format", 431);
    cbFormat =
        page.AddIn<ComboBox>(gbFields, "cbFormat", {431, 51, 100, 20}, None,
                             QStringList{kNoFormat, "#0", "#0.0", "#0.00", "#0.000", "#0.0%", "TOTALS"});
    cbFormat->setToolTip(
        R"(Used to format numbers; Also used to determine format of "Show Totals" row (if used))");

    addLabel("Alignment", 543);
    pmAlign = page.AddIn<PopupMenu>(gbFields, "pmAlign", {543, 51, 100, 20}, None,
                                    QStringList{"Default", "Left", "Center", "Right"});

    addLabel("Width", 655);
    cbColWidth = page.AddIn<ComboBox>(gbFields, "cbColWidth", {655, 51, 90, 20}, None,
                                      QStringList{"1*", "2*", "3*", "4*", "6*", "0*"});
    AcceptOnlyWidths(*cbColWidth);

    page.AddIn<BevelButton>(gbFields, "bTest1", {750, 51, 75, 20}, Right, "Add To Fav")->hide();
}

void ColumnEditor::ConnectInputs()
{
    ConnectGuarded(efFieldName, &QLineEdit::textChanged, this, [this](const QString& text) {
        ChangeCurrent([&](ListFieldsClass& field) { field.aliasName = text; });
    });
    ConnectGuarded(formulaTools->efFormula, &QTextEdit::textChanged, this, [this] {
        ChangeCurrent([&](ListFieldsClass& field) { field.colExpression = formulaTools->efFormula->Text(); });
    });
    ConnectGuarded(formulaTools, &FormulaTools::FavoriteChosen, this, &ColumnEditor::TakeFavorite);

    // Choosing what a box shows already counts too: the other selected columns may not have that value yet.
    for (const auto changed : {&QComboBox::currentTextChanged, &QComboBox::textActivated}) {
        ConnectGuarded(cbFormat, changed, this, [this] {
            ChangeSelected([&](ListFieldsClass& field) { field.Format = FormatFromText(cbFormat->Text()); });
        });
        ConnectGuarded(pmAlign, changed, this, [this] {
            ChangeSelected([&](ListFieldsClass& field) { field.Alignment = Align{pmAlign->ListIndex()}; });
        });
        ConnectGuarded(cbColWidth, changed, this, [this] {
            ChangeSelected([&](ListFieldsClass& field) { field.colWidth = cbColWidth->Text(); });
        });
    }
}

void ColumnEditor::Load(ReportDraft* draft)
{
    m_draft = draft;
    lbReportFields->DeleteAllRows();
    if (!draft)
        return;
    formulaTools->LoadTables();
    for (int field = 0; field < draft->report.Fields.size(); ++field)
        ShowRow(lbReportFields->AddRow(), field);
}

void ColumnEditor::UpdateFieldOrders()
{
    QList<int> order;
    for (int row = 0; row < lbReportFields->ListCount(); ++row)
        order << FieldOfRow(row);
    m_draft->UpdateFieldOrders(order);
}

void ColumnEditor::FieldsWereSorted()
{
    if (m_current)
        m_current = RowOfField(*m_current);
    for (int row = 0; row < lbReportFields->ListCount(); ++row)
        ShowRow(row, row);
}

int ColumnEditor::FieldOfRow(int row) const
{
    return lbReportFields->Cell(row, kIdx).toInt();
}

int ColumnEditor::RowOfField(int field) const
{
    int row = lbReportFields->ListCount() - 1;
    while (row > 0 && FieldOfRow(row) != field)
        --row;
    return row;
}

void ColumnEditor::ShowRow(int row, int field)
{
    const ListFieldsClass& column = m_draft->report.Fields.at(field);
    lbReportFields->SetCell(row, kIdx, Globals::Str(field));
    lbReportFields->SetCellCheck(row, kShow, column.Show);
    lbReportFields->SetCell(row, kName, column.aliasName);
    lbReportFields->SetCell(row, kAlign, Globals::Str(static_cast<int>(column.Alignment)));
    lbReportFields->SetCell(row, kWidth, column.colWidth);
}

void ColumnEditor::SelectionChanged()
{
    const QList<int> rows = lbReportFields->SelectedRows();
    if (rows.size() > 1)
        return;

    m_current = rows.isEmpty() ? std::nullopt : std::optional(FieldOfRow(rows.first()));
    gbFields->setEnabled(m_current.has_value());
    formulaTools->EnableLists(m_current.has_value());
    cRemoveField->Enable(m_current.has_value());
    populateFieldInputs();
}

void ColumnEditor::populateFieldInputs()
{
    const QScopedValueRollback loading(m_loading, true);
    const ListFieldsClass field = m_current ? m_draft->report.Fields.at(*m_current) : ListFieldsClass();
    efFieldName->setText(field.aliasName);
    formulaTools->efFormula->SetText(field.colExpression);
    ShowText(*cbFormat, m_current ? field.Format : kNoFormat);
    pmAlign->SetListIndex(m_current ? static_cast<int>(field.Alignment) : -1);
    ShowText(*cbColWidth, field.colWidth);
}

void ColumnEditor::ChangeRow(int row, const FieldChange& change)
{
    const int field = FieldOfRow(row);
    change(m_draft->report.Fields[field]);
    ShowRow(row, field);
    emit Modified();
}

void ColumnEditor::ChangeCurrent(const FieldChange& change)
{
    if (m_current && !m_loading)
        ChangeRow(RowOfField(*m_current), change);
}

void ColumnEditor::ChangeSelected(const FieldChange& change)
{
    if (!m_current || m_loading)
        return;
    for (const int row : lbReportFields->SelectedRows())
        ChangeRow(row, change);

    // The first of them becomes the current column, and the inputs must not go on showing another.
    if (const int first = FieldOfRow(lbReportFields->ListIndex()); first != m_current) {
        m_current = first;
        populateFieldInputs();
    }
}

void ColumnEditor::TakeFavorite(const Favorite& favorite)
{
    ChangeCurrent([&](ListFieldsClass& field) {
        field.aliasName = favorite.heading;
        field.colExpression = favorite.formula;
        field.Format = FormatFromText(favorite.format);
    });
    populateFieldInputs();
}

void ColumnEditor::AddField()
{
    m_draft->AddField();
    const int row = lbReportFields->AddRow();
    ShowRow(row, row);
    lbReportFields->SetListIndex(row);
    emit Modified();
}

void ColumnEditor::DeleteField()
{
    const int removedRow = lbReportFields->ListIndex();
    const int removed = FieldOfRow(removedRow);
    lbReportFields->SetListIndex(-1);
    lbReportFields->RemoveRow(removedRow);
    m_draft->report.Fields.removeAt(removed);
    for (int row = 0; row < lbReportFields->ListCount(); ++row) {
        if (const int field = FieldOfRow(row); field > removed)
            ShowRow(row, field - 1);
    }
    emit Modified();
}

} // namespace quillory
