#include "render/ReportTable.h"

#include "model/db/SqlText.h"
#include "model/lists/ReportSql.h"
#include "platform/Numbers.h"
#include "platform/UserInterface.h"
#include "toolkit/ColumnWidths.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace quillory {
namespace {

constexpr QStringView kLinkMark = u"#link#";
constexpr QStringView kTotals = u"TOTALS";
constexpr QStringView kNoFigure = u"--";

qsizetype FindLinkMark(QStringView text)
{
    // Few texts have a "#", and looking for that is far quicker than a search that ignores case.
    return text.contains(u'#') ? text.indexOf(kLinkMark, 0, Qt::CaseInsensitive) : -1;
}

QStringView BeforeLinkMark(QStringView text)
{
    const qsizetype mark = FindLinkMark(text);
    return mark < 0 ? text : text.first(mark);
}

bool HoldsTexts(const ReportColumn& column)
{
    return !column.isBoolean && column.numberPattern.isEmpty();
}

// Nothing, as SQL gives for a division by zero, or a blank text: such a number cell reads "--", as the
// program's own ratios do when they have no denominator.
bool HoldsNoFigure(const Value& value)
{
    const auto* text = std::get_if<QString>(&value.Stored());
    return value.IsNull() || (text && std::ranges::all_of(*text, [](QChar c) { return c.isSpace(); }));
}

QString TextOf(const Value& value, const ReportColumn& column)
{
    if (HoldsTexts(column))
        return BeforeLinkMark(value.Text()).toString();
    if (column.isBoolean)
        return {};
    return HoldsNoFigure(value) ? kNoFigure.toString() : FormatNumber(value.Double(), column.numberPattern);
}

// What a cell is sorted by. Cells that read the same are equal, whatever lies behind their last digit.
struct SortKey {
    enum class Kind { Empty, Number, Text, Dashes };

    Kind kind = Kind::Empty;
    double number = 0;
    QString text = {};
};

SortKey KeyOf(const Value& value, const ReportColumn& column)
{
    using enum SortKey::Kind;
    if (column.isBoolean)
        return {Number, value.Bool() ? 1.0 : 0.0};

    const QString text = TextOf(value, column).trimmed();
    if (text.isEmpty())
        return {};
    if (text == kNoFigure)
        return {Dashes};
    if (IsNumeric(QStringView(text).chopped(text.endsWith(u'%') ? 1 : 0)))
        return {Number, LeadingNumber(text)};
    if (!HoldsTexts(column)) // a pattern with a unit, or with commas
        return {Number, value.Double() * (text.contains(u'%') ? 100 : 1)};
    // Taking accents off their letters puts an "Á" among the "A"s.
    return {Text, 0, text.normalized(QString::NormalizationForm_D).toCaseFolded()};
}

bool ComesBefore(const SortKey& a, const SortKey& b, Qt::SortOrder order)
{
    if (a.kind == SortKey::Kind::Dashes || b.kind == SortKey::Kind::Dashes)
        return a.kind < b.kind;
    const auto tied = [](const SortKey& key) { return std::tie(key.kind, key.number, key.text); };
    return order == Qt::AscendingOrder ? tied(a) < tied(b) : tied(b) < tied(a);
}

// The place of each key among all of them; equal keys share theirs.
std::vector<int> Ranks(const std::vector<SortKey>& keys, Qt::SortOrder order)
{
    const auto before = [&](int a, int b) { return ComesBefore(keys[a], keys[b], order); };
    std::vector<int> sorted(keys.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::ranges::sort(sorted, before);

    std::vector<int> ranks(keys.size());
    for (size_t at = 1; at < sorted.size(); ++at)
        ranks[sorted[at]] = ranks[sorted[at - 1]] + (before(sorted[at - 1], sorted[at]) ? 1 : 0);
    return ranks;
}

ReportColumn ColumnOf(const ListFieldsClass& field)
{
    return {.heading = field.aliasName,
            .alignment = field.Alignment,
            .numberPattern = DatabaseGlobals::FormatIsNumber(field.Format) ? field.Format : QString(),
            .width = field.Show ? field.colWidth : "0",
            .shown = field.Show};
}

QString FailureMessage(const DatabaseError& cause)
{
    if (cause.StoppedForTime())
        return "Report took too long and was stopped. Edit the report so that it asks for less at a time.";
    const QString reason = cause.Refused() ? "Report was refused, since it does more than read the "
                                             "document's data. Edit the report to remove what it does "
                                             "besides."
                                           : "Report appears to contain deleted fields. Edit the report "
                                             "to remove.";
    return reason + "  Error message: " + cause.EngineMessage();
}

} // namespace

ReportFailed::ReportFailed(const DatabaseError& cause)
    : Error(FailureMessage(cause)), m_stoppedForTime(cause.StoppedForTime())
{
}

ReportTable::ReportTable(const QList<ListFieldsClass>& fields, RecordSet records)
    : m_records(std::make_shared<RecordSet>(std::move(records))), m_order(m_records->RecordCount())
{
    for (const RecordSet::Field& result : m_records->Fields()) {
        const qsizetype at = m_columns.size();
        ReportColumn column =
            at < fields.size() ? ColumnOf(fields[at]) : ReportColumn{.width = "0", .shown = false};
        column.heading = result.name;
        column.isBoolean = result.type == FieldType::Boolean;
        m_columns << column;
    }

    std::iota(m_order.begin(), m_order.end(), 0);
    const auto totals = std::stable_partition(m_order.begin(), m_order.end(),
                                              [&](int record) { return !IsTotalsRecord(record); });
    m_totalsRows = static_cast<int>(m_order.end() - totals);
}

ReportDefinition ReportDefinition::Load(Database& db, RowId listID)
{
    const RecordSet lists = db.Query("SELECT sqlSelect, sortCol, sortDir FROM Lists WHERE ID = ?", listID);
    const Record report = lists[0];
    return {.fields = LoadListFields(db, listID),
            .statement = report["sqlSelect"].Text(),
            .sortColumn = report["sortCol"].Int(),
            .sortOrder = report["sortDir"].Int() < 0 ? Qt::DescendingOrder : Qt::AscendingOrder};
}

ReportTable ReportTable::Run(Database& db, RowId listID, RowId idx)
{
    return Run(db, ReportDefinition::Load(db, listID), idx);
}

ReportTable ReportTable::Run(Database& db, const ReportDefinition& report, RowId idx)
{
    // A statement without columns still runs, so that one that the read-only query refuses says so.
    if (report.fields.isEmpty() && report.statement.trimmed().isEmpty())
        return {};

    const Busy busy; // a report of a large book takes a while
    try {
        ReportTable table(report.fields, db.QueryReadOnly(ReportSql::ForChoice(report.statement, idx)));
        table.Sort(report.sortColumn, report.sortOrder);
        return table;
    } catch (const DatabaseError& error) {
        throw ReportFailed(error);
    }
}

ReportTable ReportTable::WithoutRows(Database& db, RowId listID)
{
    ReportTable table;
    for (const ListFieldsClass& field : LoadListFields(db, listID))
        table.m_columns << ColumnOf(field);
    return table;
}

QStringList ReportTable::ColumnWidths() const
{
    QStringList widths;
    for (const ReportColumn& column : m_columns)
        widths << column.width;
    return widths;
}

void ReportTable::SetColumnWidths(const QStringList& widths)
{
    for (qsizetype at = 0; at < std::min(widths.size(), m_columns.size()); ++at) {
        if (m_columns[at].shown)
            m_columns[at].width = widths[at];
    }
}

QList<int> ReportTable::VisibleColumns() const
{
    QList<int> visible;
    for (int column = 0; column < ColumnCount(); ++column) {
        if (!ColumnWidth::FromText(m_columns[column].width).IsHidden())
            visible << column;
    }
    return visible;
}

QString ReportTable::CellText(int row, int column) const
{
    return TextOf(m_records->At(m_order[row], column), m_columns[column]);
}

QString ReportTable::CellTag(int row, int column) const
{
    if (!HoldsTexts(m_columns[column]))
        return {};
    const QString text = m_records->At(m_order[row], column).Text();
    const qsizetype mark = FindLinkMark(text);
    return mark < 0 ? QString()
                    : BeforeLinkMark(QStringView(text).sliced(mark + kLinkMark.size())).toString();
}

std::optional<bool> ReportTable::CellCheck(int row, int column) const
{
    if (!m_columns[column].isBoolean || TotalsRow(row))
        return {};
    return m_records->At(m_order[row], column).Bool();
}

std::optional<double> ReportTable::CellNumber(int row, int column) const
{
    const Value& value = m_records->At(m_order[row], column);
    if (m_columns[column].isBoolean || m_columns[column].numberPattern.isEmpty() || HoldsNoFigure(value))
        return {};
    return value.Double();
}

void ReportTable::Sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount())
        return;
    m_sortedColumn = column;
    m_sortOrder = order;

    // A column of statistics holds few different values, so each is formatted and compared only once.
    const auto hash = [](const Value& value) -> size_t {
        return value.IsNumber() ? qHash(value.Double()) : qHash(value.Text());
    };
    std::unordered_map<Value, int, decltype(hash)> keyOfValue;
    std::vector<SortKey> keys;
    std::vector<int> keyOfRecord(m_order.size());
    for (int record = 0; record < RowCount(); ++record) {
        const Value& value = m_records->At(record, column);
        const auto [entry, isNew] = keyOfValue.try_emplace(value, static_cast<int>(keys.size()));
        if (isNew)
            keys.push_back(KeyOf(value, m_columns[column]));
        keyOfRecord[record] = entry->second;
    }

    const std::vector<int> ranks = Ranks(keys, order);
    std::ranges::stable_sort(m_order.begin(), m_order.end() - m_totalsRows, {},
                             [&](int record) { return ranks[keyOfRecord[record]]; });
}

bool ReportTable::IsTotalsRecord(int record) const
{
    for (int column = 0; column < ColumnCount(); ++column) {
        if (!HoldsTexts(m_columns[column]))
            continue;
        const auto* text = std::get_if<QString>(&m_records->At(record, column).Stored());
        if (text && text->startsWith(kTotals, Qt::CaseInsensitive) &&
            BeforeLinkMark(*text).size() == kTotals.size())
            return true;
    }
    return false;
}

void StoreSort(Database& db, RowId listID, int column, Qt::SortOrder order)
{
    db.Execute("UPDATE Lists SET sortCol = ?, sortDir = ? WHERE ID = ?", column,
               order == Qt::AscendingOrder ? 1 : -1, listID);
}

} // namespace quillory
