#include "model/lists/PlayerField.h"

#include "model/db/TableRebuild.h"
#include "model/lists/ListClass.h"
#include "platform/UserInterface.h"

namespace quillory::QuilloryGlobals {

void AddPlayerField(Database& db, const QString& definition, int fieldOrder)
{
    const QString name = definition.section(u' ', 0, 0);
    const bool clashes = db.FindColumn("Players", name).has_value();

    Transaction transaction(db);
    if (clashes) {
        DatabaseGlobals::RenameColumn(db, "Players", name, "usr" + name);
        db.Execute(
            "UPDATE ListFields SET colExpression = ? WHERE ListID = ? AND colExpression = ? COLLATE NOCASE",
            "usr" + name, kRosterList, name);
    }
    db.Execute("ALTER TABLE Players ADD COLUMN " + definition);

    // The grid finds a row's player in its first column.
    db.Execute("UPDATE ListFields SET fieldOrder = ?1 - 1 WHERE ListID = ?2 AND fieldOrder >= ?1 "
               "AND lower(colExpression) IN ('id', 'players.id')",
               fieldOrder, kRosterList);
    const ListFieldsClass column{
        .colExpression = name, .Show = true, .fieldOrder = fieldOrder, .colWidth = "1*"};
    column.AddToDatabase(db, kRosterList);
    transaction.Commit();

    if (clashes) {
        MsgBox(u"The Roster's '%1' field has been renamed to 'usr%1'. Please adjust your reports as "
               u"necessary. \n"
               "Quillory will now add a new '%1' field to the 'Roster' table. \n\n"
               "If you would like to keep your original file intact, be sure to select 'Save As...' from the "
               "'File' menu."_qs.arg(name));
    }
}

} // namespace quillory::QuilloryGlobals
