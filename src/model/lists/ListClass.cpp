#include "model/lists/ListClass.h"

#include "model/lists/ReportSql.h"
#include "model/util/Strings.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace quillory {

using namespace Globals;

ListClass ListClass::FromRecord(Record row)
{
    return {.ID = row["ID"].Id(),
            .Name = row["Name"].Text(),
            .tableName = row["TableName"].Text(),
            .sqlSelect = row["sqlSelect"].Text(),
            .Show = row["Show"].Bool(),
            .Type = static_cast<ReportKind>(row["Type"].Int()),
            .sortCol = row["sortCol"].Int(),
            .sortDir = row["sortDir"].Int(),
            .listOrder = row["listOrder"].Int(),
            .groupWithNext = row["groupWithNext"].Int()};
}

std::optional<ListClass> ListClass::CreateFromDatabase(Database& db, RowId id)
{
    const RecordSet rows = db.Query("SELECT * FROM Lists WHERE ID = ?", id);
    if (rows.IsEmpty())
        return std::nullopt;

    ListClass list = FromRecord(rows[0]);
    if (list.Type >= ReportKind::TextArea)
        return list;

    const ReportSql::Tail tail = ReportSql::ReadTail(list.sqlSelect);
    list.sqlAddOns = tail.clauses;
    list.usingTotals = tail.hasTotals;
    list.Fields = LoadListFields(db, id);
    return list.Fields.isEmpty() ? std::nullopt : std::optional(list);
}

void ListClass::AddToDatabase(Database& db) const
{
    Transaction transaction(db);
    db.Execute("INSERT INTO Lists (ID, Name, TableName, sqlSelect, Show, Type, sortCol, sortDir, listOrder, "
               "groupWithNext) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               ID, Name, tableName, sqlSelect, Show, static_cast<int>(Type), sortCol, sortDir, listOrder,
               groupWithNext);
    for (const ListFieldsClass& field : Fields)
        field.AddToDatabase(db, ID);
    transaction.Commit();
}

void ListClass::UpdateDatabase(Database& db) const
{
    Transaction transaction(db);
    db.Execute("UPDATE Lists SET Name = ?, TableName = ?, sqlSelect = ?, Show = ?, Type = ?, sortCol = ?, "
               "sortDir = ?, groupWithNext = ? WHERE ID = ?",
               Name, tableName, sqlSelect, Show, static_cast<int>(Type), sortCol, sortDir, groupWithNext, ID);
    for (const ListFieldsClass& field : Fields)
        field.UpdateDatabase(db);
    transaction.Commit();
}

void ListClass::DeleteFromDatabase(Database& db) const
{
    Transaction transaction(db);
    db.Execute("DELETE FROM Lists WHERE ID = ?", ID);
    db.Execute("DELETE FROM ListFields WHERE ListID = ?", ID);
    transaction.Commit();
}

ListClass ListClass::FromText(const QString& text, const QString& delimiter)
{
    QStringList lines = text.split(text.contains(u'\n') ? u'\n' : u'\r');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();

    ListClass list;
    list.ImportReportFromText(lines.takeFirst(), delimiter);
    for (const QString& line : lines)
        list.Fields << ListFieldsClass::FromText(line);
    return list;
}

void ListClass::ImportReportFromText(const QString& listLine, const QString& delimiter)
{
    const QStringList fields = listLine.split(delimiter);
    if (fields.size() < 8 || fields.size() > 10)
        throw Error("Not a valid source for setting list properties");

    ID = LeadingInt(fields[0]);
    Name = fields[1];
    tableName = fields[2];
    sqlSelect = fields[3];
    Show = boolvalue(fields[4]);
    Type = static_cast<ReportKind>(LeadingInt(fields[5]));
    sortCol = LeadingInt(fields[6]);
    sortDir = LeadingInt(fields[7]);
    listOrder = fields.size() > 8 ? LeadingInt(fields[8]) : -1;
}

QString ListClass::ExportReportAsText(const QString& delimiter) const
{
    const QStringList listLine = {Str(ID),           Name,          tableName,
                                  sqlSelect,         boolStr(Show), Str(static_cast<int>(Type)),
                                  Str(sortCol),      Str(sortDir),  Str(listOrder),
                                  Str(groupWithNext)};
    QStringList columnLines;
    for (const ListFieldsClass& field : Fields)
        columnLines << field.SaveAsText();
    return listLine.join(delimiter) + u'\n' + columnLines.join(u'\n');
}

QString ListClass::CreateSQLSelectStatement(Database& db)
{
    std::stable_sort(Fields.begin(), Fields.end(),
                     [](const auto& a, const auto& b) { return a.fieldOrder < b.fieldOrder; });
    try {
        const ReportSql::Built built = ReportSql::Build(db, *this);
        sqlSelect = built.statement;

        // The parts come first, so that a wrong formula is not reported as a wrong clause.
        for (const QString& sql : built.parts + QStringList{built.statement})
            db.QueryReadOnly(ReportSql::ForChoice(sql, 0));
    } catch (const DatabaseError& error) {
        return "Error: " + Str(error.Code()) + " - " + error.EngineMessage();
    } catch (const Error& error) {
        return "Error: " + error.Message();
    }
    return {};
}

QString ListClass::ReBuildSQLSelectStatement(Database& db, RowId id)
{
    std::optional<ListClass> report = CreateFromDatabase(db, id);
    if (!report)
        throw Error("ERROR Occurred. Report Index is not valid");
    if (!report->CreateSQLSelectStatement(db).isEmpty())
        throw Error("ERROR Occurred. Could not create SQL Select");
    return report->sqlSelect;
}

} // namespace quillory
