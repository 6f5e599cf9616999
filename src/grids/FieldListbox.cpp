#include "grids/FieldListbox.h"

#include "toolkit/PopupMenu.h"

#include <QRegularExpression>

#include <algorithm>

namespace quillory {
namespace {

// In the order of Align and of CellKind.
const QStringList kAlignments = {"Default", "Left", "Center", "Right"};
const QStringList kKinds = {"Whole Number", "Decimal", "Check Box", "Text", "Date"};

// What a cell of this column is chosen from; nothing when it is typed.
QStringList ChoicesOf(int column)
{
    if (column == FieldListbox::kAlignment)
        return kAlignments;
    return column == FieldListbox::kKind ? kKinds.first(static_cast<int>(CellKind::Date)) : QStringList();
}

} // namespace

FieldListbox::FieldListbox()
{
    SetColumns({{.heading = "ID", .width = "0"},
                {.heading = "Show", .width = "48", .isCheckBox = true},
                {.heading = "Field Name", .width = "3*"},
                {.heading = "Heading", .width = "2*"},
                {.heading = "Alignment", .width = "76"},
                {.heading = "Kind", .width = "104"}});
    SetRowsDraggable(true);
    Initialize();
    ColumnIsUnlocked[kHeading] = ColumnIsUnlocked[kAlignment] = true;
    SetCellBackground([this](int row, int column) {
        return CanChange(row, column) || Selected(row) ? QColor() : palette().window().color();
    });
}

void FieldListbox::AddField(const FieldDraft& draft)
{
    static const QRegularExpression tablePrefix(R"(^\w+\.(?=\w+$))");
    const ListFieldsClass& field = draft.field;
    const QString name = QString(field.colExpression).remove(tablePrefix);
    const int row = AddRow({QString::number(field.ID),
                            {},
                            name,
                            field.aliasName,
                            kAlignments.value(static_cast<int>(field.Alignment), kAlignments.first()),
                            kKinds.at(static_cast<int>(draft.kind))},
                           QVariant::fromValue(draft));
    SetCellCheck(row, kShow, field.Show);
}

FieldDraft FieldListbox::Field(int row) const
{
    auto draft = RowTag(row).value<FieldDraft>();
    draft.field.Show = CellCheck(row, kShow);
    if (draft.IsNew())
        draft.field.colExpression = Cell(row, kName).trimmed();
    draft.field.aliasName = Cell(row, kHeading);
    draft.field.Alignment = static_cast<Align>(kAlignments.indexOf(Cell(row, kAlignment)));
    draft.kind = static_cast<CellKind>(kKinds.indexOf(Cell(row, kKind)));
    return draft;
}

QList<FieldDraft> FieldListbox::Fields() const
{
    QList<FieldDraft> fields;
    for (int row = 0; row < ListCount(); ++row)
        fields << Field(row);
    return fields;
}

bool FieldListbox::CanChange(int row, int column) const
{
    const bool fixed = (column == kName || column == kKind) && !RowTag(row).value<FieldDraft>().IsNew();
    return !fixed && EditListbox::CanChange(row, column);
}

// A choice is made from a menu, or by its first letter.
void FieldListbox::OpenCell(const std::optional<QString>& typed)
{
    const int row = CurrentRow();
    const int column = CurrentColumn();
    const QStringList choices = ChoicesOf(column);
    if (choices.isEmpty()) {
        EditListbox::OpenCell(typed);
    } else if (typed && !typed->isEmpty()) {
        const auto found = std::ranges::find_if(
            choices, [&](const QString& choice) { return choice.startsWith(*typed, Qt::CaseInsensitive); });
        if (found != choices.end())
            ChangeCells({{row, column, *found}});
    } else {
        QList<PopupRow> menu;
        for (const QString& choice : choices)
            menu.append({.text = choice, .checked = choice == Cell(row, column)});
        const QPoint below = viewport()->mapToGlobal(visualRect(currentIndex()).bottomLeft());
        if (const std::optional<int> chosen = PopUpMenu(menu, viewport(), below))
            ChangeCells({{row, column, choices[*chosen]}});
    }
}

void FieldListbox::StoreCells(const QList<CellEdit>& edits)
{
    for (const CellEdit& edit : edits) {
        const QStringList choices = ChoicesOf(edit.column);
        if (choices.isEmpty() || choices.contains(edit.text))
            ShowValue(edit.row, edit.column, edit.text);
    }
}

} // namespace quillory
