#include "model/lists/ListFieldsClass.h"

#include "model/util/Strings.h"
#include "platform/Numbers.h"

namespace quillory {

using namespace Globals;

ListFieldsClass ListFieldsClass::FromRecord(Record row)
{
    return {.ID = row["ID"].Id(),
            .ListID = row["ListID"].Id(),
            .colExpression = row["colExpression"].Text(),
            .aliasName = row["aliasName"].Text(),
            .Alignment = static_cast<Align>(row["Alignment"].Int()),
            .Show = row["Show"].Bool(),
            .fieldOrder = row["fieldOrder"].Int(),
            .colWidth = row["colWidth"].Text(),
            .Format = row["Format"].Text()};
}

ListFieldsClass ListFieldsClass::FromText(const QString& line, const QString& delimiter)
{
    const QStringList fields = line.split(delimiter);
    if (fields.size() < 8)
        throw Error("Not a valid source for setting listFields properties");

    return {.ListID = LeadingInt(fields[0]),
            .colExpression = fields[1],
            .aliasName = fields[2],
            .Alignment = static_cast<Align>(LeadingInt(fields[3])),
            .Show = boolvalue(fields[5]),
            .fieldOrder = LeadingInt(fields[4]),
            .colWidth = fields[6],
            .Format = fields[7]};
}

QString ListFieldsClass::SaveAsText(const QString& delimiter) const
{
    return QStringList{Str(ListID),     colExpression, aliasName, Str(static_cast<int>(Alignment)),
                       Str(fieldOrder), boolStr(Show), colWidth,  Format}
        .join(delimiter);
}

void ListFieldsClass::AddToDatabase(Database& db, std::optional<RowId> list) const
{
    db.Execute("INSERT INTO ListFields (ListID, colExpression, aliasName, Alignment, fieldOrder, Show, "
               "colWidth, Format) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               list.value_or(ListID), colExpression, aliasName.isEmpty() ? colExpression : aliasName,
               static_cast<int>(Alignment), fieldOrder, Show, colWidth, Format);
}

void ListFieldsClass::UpdateDatabase(Database& db) const
{
    db.Execute("UPDATE ListFields SET ListID = ?, colExpression = ?, aliasName = ?, Alignment = ?, "
               "fieldOrder = ?, Show = ?, colWidth = ?, Format = ? WHERE ID = ?",
               ListID, colExpression, aliasName, static_cast<int>(Alignment), fieldOrder, Show, colWidth,
               Format, ID);
    if (db.RowsChanged() == 0)
        AddToDatabase(db);
}

QList<ListFieldsClass> LoadListFields(Database& db, RowId list)
{
    QList<ListFieldsClass> fields;
    for (const Record row :
         db.Query("SELECT * FROM ListFields WHERE ListID = ? ORDER BY fieldOrder, ID", list))
        fields << ListFieldsClass::FromRecord(row);
    return fields;
}

} // namespace quillory
