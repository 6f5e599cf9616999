#include "reporteditor/ReportDraft.h"

#include "model/util/Strings.h"
#include "reporteditor/Formulas.h"

#include <algorithm>

namespace quillory {

namespace {

const char* const kTextAreaContents =
    "{ Type or paste the custom report contents here. HTML is preferred if exporting this report to the "
    "Web... To change the report name, double-click on the report on the \"Available Reports\" list to the "
    "left }\r";

const char* const kLinkContents =
    "http://www.example.com\r"
    "{ Enter an appropriate URL which begins with \"http://\" or \"https://\" in the 'Name or Link' field. "
    "Only the first line will be used for the link. Additional lines (like this one) will be ignored.\r\r"
    "For example, if you selected this report from the popup menu from a created web page (after you build a "
    "Website), it would take you to the link entered in the first line (e.g. http://www.example.com) }\r";

ListClass NewReport(Database& db)
{
    const RecordSet highest = db.Query("SELECT Max(ID), Max(listOrder) FROM Lists");
    return {.ID = highest[0][0].Id() + 1, .Name = "New Report", .listOrder = highest[0][1].Int() + 1};
}

// Gives the report its statement or its first contents. Returns the empty text, or why it cannot.
QString Complete(Database& db, ListClass& report)
{
    if (!HasColumns(report.Type)) {
        std::ranges::stable_sort(report.Fields, {}, &ListFieldsClass::fieldOrder);
        if (report.sqlSelect.isEmpty())
            report.sqlSelect = report.Type == ReportKind::Link ? kLinkContents : kTextAreaContents;
        return {};
    }
    if (report.Fields.isEmpty())
        return "Report must have at least one field";
    const QString refusal = report.CreateSQLSelectStatement(db);
    return refusal.isEmpty() ? refusal : "; " + refusal;
}

} // namespace

ReportDraft::ReportDraft(Database& db, std::optional<RowId> id) : m_db(db)
{
    const std::optional<ListClass> stored = id ? ListClass::CreateFromDatabase(db, *id) : std::nullopt;
    m_stored = stored && stored->Type > ReportKind::DataEntry;
    report = m_stored ? *stored : NewReport(db);
}

void ReportDraft::AddField()
{
    const int index = static_cast<int>(report.Fields.size());
    report.Fields << ListFieldsClass{.ListID = report.ID,
                                     .aliasName = "Field" + Globals::Str(index),
                                     .Alignment = Align::Center,
                                     .Show = true,
                                     .fieldOrder = index + 1,
                                     .colWidth = "5%"};
}

void ReportDraft::UpdateFieldOrders(const QList<int>& order)
{
    for (int place = 0; const int index : order)
        report.Fields[index].fieldOrder = ++place;
}

QString ReportDraft::ReportIsValid() const
{
    if (report.Name.isEmpty())
        return "Report Name is required";
    // A formula left open, or of more than one column, is refused by the save, with a message that names it.
    const auto isSound = [this](const ListFieldsClass& field) {
        const FormulaTest test = TestField(field);
        return !field.aliasName.isEmpty() && (test.valid || test.named);
    };
    if (!std::ranges::all_of(report.Fields, isSound))
        return "One or more fields do not have correct syntax in the 'Result' field.";
    return {};
}

FormulaTest ReportDraft::TestField(const ListFieldsClass& field) const
{
    return TestFormula(m_db, report, field);
}

QString ReportDraft::Save()
{
    // On a copy, since building a statement overwrites what may be the text of a Text Area report.
    ListClass completed = report;
    QString refusal = ReportIsValid();
    if (refusal.isEmpty())
        refusal = Complete(m_db, completed);
    if (!refusal.isEmpty())
        return refusal;

    Transaction transaction(m_db);
    completed.DeleteFromDatabase(m_db);
    completed.AddToDatabase(m_db);
    transaction.Commit();

    report = completed;
    m_stored = true;
    return {};
}

} // namespace quillory
