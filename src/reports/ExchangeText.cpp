#include "reports/ExchangeText.h"

#include "model/db/RecordText.h"
#include "model/sports/SportInterface.h"
#include "reports/StoredReports.h"

#include <algorithm>

namespace quillory::ExchangeText {

using namespace DatabaseGlobals;

namespace {

constexpr QLatin1StringView kFieldSeparator("<!field#>");
constexpr QLatin1StringView kLineSeparator("<!line#>");
constexpr QLatin1StringView kReportEnd("<!report#>");

// The text names no columns: a row holds all of its table's but the ID, in the table's order.
struct RowKind {
    const char* tag;
    const char* table;
    const char* reportColumn;

    QString Columns(Database& db) const
    {
        return QuoteIdentifiers(GetTableColumnNames(db, table, Key::Without));
    }
};

constexpr RowKind kList = {"List", "Lists", "ID"};
constexpr RowKind kListField = {"ListField", "ListFields", "ListID"};

void RefuseSeparator(Database& db, RowId report, const QString& value)
{
    for (const QLatin1StringView separator : {kFieldSeparator, kLineSeparator, kReportEnd}) {
        if (value.contains(separator)) {
            throw Error(
                QString("The report '%1' cannot be exported, because it contains the text '%2'.")
                    .arg(db.QueryValue("SELECT Name FROM Lists WHERE ID = ?", report).Text(), separator));
        }
    }
}

QString WriteRows(Database& db, RowId report, const RowKind& kind)
{
    const RecordSet rows = db.Query("SELECT " + kind.Columns(db) + " FROM " + kind.table + " WHERE " +
                                        kind.reportColumn + " = ?",
                                    report);
    for (const Record row : rows) {
        for (int field = 0; field < row.FieldCount(); ++field)
            RefuseSeparator(db, report, row[field].Text());
    }
    return ToDelimitedText(rows, kFieldSeparator, kLineSeparator, Header::Without, kind.tag);
}

QString GetReportAsText(Database& db, RowId report)
{
    return WriteRows(db, report, kList) + kLineSeparator + WriteRows(db, report, kListField);
}

Values ReadRow(const QString& row, const RowKind& kind)
{
    const QStringList pieces = row.split(kFieldSeparator);
    if (pieces.size() < 2 || pieces.first() != kind.tag)
        throw IncorrectReportFormat();
    return {pieces.begin() + 1, pieces.end()};
}

// The engine refuses a row with too many or too few values.
void InsertRow(Database& db, const RowKind& kind, const Values& values)
{
    const QString places = QStringList(std::ssize(values), "?").join(u',');
    db.Execute(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(kind.table, kind.Columns(db), places), values);
}

// Returns false for a block without any row.
bool ImportBlock(Database& db, const QString& block)
{
    QStringList rows = block.split(kLineSeparator);
    if (std::ranges::all_of(rows, &QString::isEmpty))
        return false;

    InsertRow(db, kList, ReadRow(rows.takeFirst(), kList));
    const RowId report = db.LastRowId();
    rows.removeAll(QString());
    for (const QString& row : rows) {
        Values values = ReadRow(row, kListField);
        values.front() = report;
        InsertRow(db, kListField, values);
    }
    return true;
}

} // namespace

QString Write(Database& db, const QList<RowId>& reports)
{
    QString text;
    for (const RowId report : reports)
        text += GetReportAsText(db, report) + kReportEnd;
    return text;
}

int Import(Database& db, const QString& text)
{
    QStringList blocks = text.split(kReportEnd);
    blocks.removeLast();

    Transaction transaction(db);
    int imported = 0;
    for (const QString& block : blocks)
        imported += ImportBlock(db, block) ? 1 : 0;
    transaction.Commit();
    return imported;
}

void RestoreDefaults(Database& db, const SportInterface& sport)
{
    Transaction transaction(db);
    for (const StoredReport& report : StoredReports::Load(db))
        StoredReports::Remove(db, {report.ID});
    if (Import(db, sport.DefaultReports()) == 0)
        throw Error("The default reports are missing from the resources folder. No report was removed.");
    transaction.Commit();
}

} // namespace quillory::ExchangeText
