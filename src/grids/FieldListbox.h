// The grid of the Edit List dialog: a row for each field of a data-entry list.
#pragma once

#include "grids/EditListbox.h"
#include "grids/rules/ListStructure.h"

namespace quillory {

// Only a field that is being added can be given a name and a kind.
class FieldListbox : public EditListbox {
    Q_OBJECT

public:
    enum Columns { kID, kShow, kName, kHeading, kAlignment, kKind };

    FieldListbox();

    void AddField(const FieldDraft& draft);
    FieldDraft Field(int row) const;
    QList<FieldDraft> Fields() const;

    bool CanChange(int row, int column) const override;

protected:
    void OpenCell(const std::optional<QString>& typed) override;
    void StoreCells(const QList<CellEdit>& edits) override;
};

} // namespace quillory
