#include "reports/StoredReports.h"

#include "model/db/RecordText.h"
#include "model/db/Variables.h"
#include "platform/Text.h"

namespace quillory {

QString StoredReport::LinkTarget() const
{
    return NthField(ReplaceLineEndings(sqlSelect, "\n"), "\n", 1);
}

namespace StoredReports {

using namespace DatabaseGlobals;

namespace {

StoredReport FromRecord(Record row)
{
    return {.ID = row["ID"].Id(),
            .Name = row["Name"].Text(),
            .Type = ReportType::FromText(row["Type"].Text()),
            .Show = row["Show"].Bool(),
            .groupWithNext = row["groupWithNext"].Int() != 0,
            .sqlSelect = row["sqlSelect"].Text()};
}

} // namespace

QList<StoredReport> Load(Database& db)
{
    // A Type with a chooser row is a text, and every text is greater than every number.
    QList<StoredReport> reports;
    for (const Record row : db.Query("SELECT * FROM Lists WHERE Type > -1 ORDER BY listOrder, ID"))
        reports << FromRecord(row);
    return reports;
}

std::optional<StoredReport> Find(Database& db, RowId report)
{
    const RecordSet rows = db.Query("SELECT * FROM Lists WHERE Type > -1 AND ID = ?", report);
    return rows.IsEmpty() ? std::nullopt : std::optional(FromRecord(rows[0]));
}

int RowHeight(Database& db)
{
    return GetVariableInt(db, "Default Report Row Height", -1);
}

void SetShown(Database& db, const QList<RowId>& reports, bool shown)
{
    Transaction transaction(db);
    for (const RowId report : reports)
        db.Execute("UPDATE Lists SET Show = ? WHERE ID = ?", shown, report);
    transaction.Commit();
}

void SetType(Database& db, RowId report, ReportType type)
{
    db.Execute("UPDATE Lists SET Type = ? WHERE ID = ?", type.Text(), report);
}

void SetText(Database& db, RowId report, const QString& text)
{
    db.Execute("UPDATE Lists SET sqlSelect = ? WHERE ID = ?", text, report);
}

void Reorder(Database& db, const QList<RowId>& reports)
{
    Transaction transaction(db);
    int listOrder = 0;
    for (const RowId report : reports)
        db.Execute("UPDATE Lists SET listOrder = ? WHERE ID = ?", listOrder++, report);
    transaction.Commit();
}

void Remove(Database& db, const QList<RowId>& reports)
{
    Transaction transaction(db);
    for (const RowId report : reports)
        ListClass{.ID = report}.DeleteFromDatabase(db);
    transaction.Commit();
}

RowId Duplicate(Database& db, RowId report)
{
    const QString columns = QuoteIdentifiers(GetTableColumnNames(db, "Lists", Key::Without));
    QStringList fieldColumns = GetTableColumnNames(db, "ListFields", Key::Without);
    fieldColumns.removeOne("ListID");

    Transaction transaction(db);
    db.Execute(QString("INSERT INTO Lists (%1) SELECT %1 FROM Lists WHERE ID = ?").arg(columns), report);
    if (db.RowsChanged() == 0)
        throw Error("ERROR Occurred. Report Index is not valid");
    const RowId copy = db.LastRowId();
    db.Execute(QString("INSERT INTO ListFields (ListID, %1) SELECT ?, %1 FROM ListFields WHERE ListID = ? "
                       "ORDER BY ID")
                   .arg(QuoteIdentifiers(fieldColumns)),
               copy, report);
    transaction.Commit();
    return copy;
}

void ReorderFields(Database& db, RowId report, const QList<RowId>& fields)
{
    const QList<ListFieldsClass> before = LoadListFields(db, report);
    const Value sortCol = db.QueryValue("SELECT sortCol FROM Lists WHERE ID = ?", report);

    Transaction transaction(db);
    int fieldOrder = 1;
    for (const RowId field : fields)
        db.Execute("UPDATE ListFields SET fieldOrder = ? WHERE ID = ?", fieldOrder++, field);
    SetText(db, report, ListClass::ReBuildSQLSelectStatement(db, report));

    // The sort is stored as a position, which has to move with its field.
    if (const qsizetype moved = fields.indexOf(before.value(sortCol.Int()).ID); moved >= 0)
        db.Execute("UPDATE Lists SET sortCol = ? WHERE ID = ?", static_cast<int>(moved), report);
    transaction.Commit();
}

void StoreFieldsShown(Database& db, const QList<ListFieldsClass>& fields)
{
    Transaction transaction(db);
    for (const ListFieldsClass& field : fields)
        db.Execute("UPDATE ListFields SET Show = ? WHERE ID = ?", field.Show, field.ID);
    transaction.Commit();
}

} // namespace StoredReports

} // namespace quillory
