#include "grids/wListboxEdit.h"

#include "model/util/MessageBoxes.h"
#include "toolkit/Controls.h"
#include "widgets/AutoButton.h"

namespace quillory {

using namespace QuilloryGlobals;

wListboxEdit::wListboxEdit(InputList& list, const SportInterface& sport, const QString& lockedRows,
                           QWidget* parent)
    : Dialog("Edit List", {600, 460}, parent), m_list(list), m_sport(sport)
{
    const Locks bottomRight = Lock::Right | Lock::Bottom;
    Add<Label>("stHint", {20, 12, 560, 20}, Lock::LeftRight,
               "Tick the fields to show, and drag them into order. Double-click a cell to change it.",
               Qt::AlignLeft, kSmallTextSize);
    lbFields = Add<FieldListbox>("lbFields", {20, 36, 560, 372}, Lock::All);
    cAdd = Add<AutoButton>("cAdd", {20, 422, 23, 20}, Lock::Bottom, AutoButton::Type::Add);
    cRemove = Add<AutoButton>("cRemove", {43, 422, 23, 20}, Lock::Bottom, AutoButton::Type::Remove);
    bCancel = Add<QPushButton>("bCancel", {408, 420, 80, 24}, bottomRight, "Cancel");
    bSave = Add<QPushButton>("bSave", {500, 420, 80, 24}, bottomRight, "Save");

    cAdd->setToolTip("Add Field to Database");
    cRemove->setToolTip("Remove Field from Database");
    bSave->setDefault(true);
    SetResizable({600, 260});
    SetCancelButton(bCancel);

    ConnectCommand(cAdd, &AutoButton::clicked, this, &wListboxEdit::AddField);
    ConnectCommand(cRemove, &AutoButton::clicked, this, &wListboxEdit::RemoveFields);
    ConnectCommand(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    ConnectCommand(bSave, &QPushButton::clicked, this, &wListboxEdit::Save);

    lbFields->LockRows(lockedRows);
    LoadFromDatabase();
}

void wListboxEdit::LoadFromDatabase()
{
    for (const FieldDraft& draft : ListStructure::Load(m_list))
        lbFields->AddField(draft);
}

void wListboxEdit::AddField()
{
    const bool counts = m_list.Table() == u"Stats";
    lbFields->AddField({{.colExpression = "NewField",
                         .Alignment = counts ? Align::Center : Align::Default,
                         .Show = true,
                         .colWidth = "70"},
                        counts ? CellKind::WholeNumber : CellKind::Text});
    lbFields->EnterEditMode(lbFields->ListCount() - 1, FieldListbox::kName);
}

void wListboxEdit::RemoveFields()
{
    const QList<int> rows = lbFields->SelectedRows();
    if (rows.isEmpty())
        MsgBoxZk("Select the field to remove and then try again.", this);
    for (auto row = rows.rbegin(); row != rows.rend() && ConfirmRemoval(*row); ++row)
        lbFields->RemoveRow(*row);
}

bool wListboxEdit::ConfirmRemoval(int row)
{
    const FieldDraft draft = lbFields->Field(row);
    if (draft.IsNew())
        return true;

    const QString column = ListStructure::ColumnOf(m_list, draft);
    const QString name = column.isEmpty() ? draft.field.aliasName : column;
    if (lbFields->LockedRows.contains(row) || ListStructure::IsRequiredColumn(m_sport, column)) {
        MsgBoxZk(u"The field '%1' cannot be removed."_qs.arg(name), this, "Quillory needs it.");
        return false;
    }

    QString explanation = "To keep it out of sight instead, untick its Show box.";
    if (!column.isEmpty()) {
        explanation.prepend("Everything entered in it is deleted when you save the list. ");
        const QStringList reports = ListStructure::ReportsUsing(m_list.db(), m_list.Table(), column);
        if (!reports.isEmpty())
            explanation +=
                "\n\nThese reports use it and will not run until they are edited: " + reports.join(", ");
    }
    return MsgBoxZk(u"Are you sure you want to remove the field '%1'?"_qs.arg(name), this,
                    MessageKind::Custom, explanation, "Remove,Cancel") == Answer::Action;
}

void wListboxEdit::Save()
{
    const QList<FieldDraft> fields = lbFields->Fields();
    for (int row = 0; row < fields.size(); ++row) {
        if (fields[row].IsNew() && !Guarded([&] { ListStructure::CheckNewName(m_list, fields, row); })) {
            lbFields->EnterEditMode(row, FieldListbox::kName);
            return;
        }
    }
    ListStructure::Save(m_list, m_sport, fields);
    accept();
}

} // namespace quillory
