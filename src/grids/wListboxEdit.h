// The "Edit List" dialog, in which a data-entry list's fields are chosen, ordered, added and removed.
#pragma once

#include "grids/FieldListbox.h"
#include "toolkit/Dialog.h"

namespace quillory {

class AutoButton;

// Nothing is written before Save, which accepts the dialog once the list has been changed.
class wListboxEdit : public Dialog {
    Q_OBJECT

public:
    wListboxEdit(InputList& list, const SportInterface& sport, const QString& lockedRows, QWidget* parent);

    FieldListbox* lbFields;
    AutoButton* cAdd;
    AutoButton* cRemove;
    QPushButton* bCancel;
    QPushButton* bSave;

private:
    void LoadFromDatabase();
    void AddField();
    void RemoveFields();
    bool ConfirmRemoval(int row);
    void Save();

    InputList& m_list;
    const SportInterface& m_sport;
};

} // namespace quillory
