#include "tools/ReportSource.h"

#include "platform/Files.h"
#include "reports/ExchangeText.h"
#include "reports/StoredReports.h"

#include <QHash>

#include <algorithm>

namespace quillory::ReportSource {

namespace {

template <typename T>
T Choose(const QString& word, const QHash<QString, T>& choices)
{
    if (!choices.contains(word))
        throw Error("Unknown word: " + word);
    return choices.value(word);
}

qsizetype IndexOfHeading(const QList<ListFieldsClass>& fields, const QString& heading)
{
    const auto found = std::ranges::find(fields, heading, &ListFieldsClass::aliasName);
    return found == fields.end() ? -1 : found - fields.begin();
}

ListFieldsClass ReadColumn(const QString& value, const QList<ListFieldsClass>& favourites)
{
    const auto part = [&](int index) { return value.section(u';', index, index).trimmed(); };
    const QString source = part(3).isEmpty() ? part(0) : part(3);

    ListFieldsClass field = favourites.value(IndexOfHeading(favourites, source), {.colExpression = source});
    field.aliasName = part(0);
    field.colWidth = part(1);
    field.Show = part(2) != "hidden";
    if (field.Show)
        field.Alignment = Choose<Align>(
            part(2), {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
    return field;
}

// A report as far as it has been read. Its sorted column may be named before that column is defined.
struct Draft {
    ListClass report;
    QString sortHeading = {};
};

void ReadSetting(Draft& draft, const QString& keyword, const QString& value, const SportInterface& sport)
{
    ListClass& report = draft.report;
    if (keyword == "kind") {
        report.Type = Choose<ReportKind>(
            value,
            {{"Overall", ReportKind::Overall}, {"Player", ReportKind::Player}, {"Game", ReportKind::Game}});
    } else if (keyword == "clause") {
        report.sqlAddOns += (report.sqlAddOns.isEmpty() ? "" : "\n") + value;
    } else if (keyword == "sort") {
        draft.sortHeading = value.section(" descending", 0, 0);
        report.sortDir = draft.sortHeading == value ? 1 : -1;
    } else if (keyword == "option" && value == "totals") {
        report.usingTotals = true;
    } else if (keyword == "option" && value == "grouped with next") {
        report.groupWithNext = 1;
    } else if (keyword == "column") {
        report.Fields << ReadColumn(value, Favourites(sport, report.Type));
        report.Fields.last().fieldOrder = static_cast<int>(report.Fields.size());
    } else {
        throw Error("Not understood: " + keyword + " " + value);
    }
}

QList<Draft> ReadDrafts(const QString& source, const SportInterface& sport)
{
    QList<Draft> drafts;
    for (const QString& line : source.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const QString keyword = line.section(u' ', 0, 0);
        const QString value = line.section(u' ', 1).trimmed();
        if (keyword == "report")
            drafts << Draft{{.Name = value}};
        else if (drafts.isEmpty())
            throw Error("Outside any report: " + line);
        else
            ReadSetting(drafts.last(), keyword, value, sport);
    }
    return drafts;
}

QString NameOf(Sport sport)
{
    return sport == Sport::baseball ? "Baseball" : sport == Sport::basketball ? "Basketball" : "Soccer";
}

QString SourcePath(const QString& resources, Sport sport)
{
    return resources + "/reports/" + NameOf(sport) + ".txt";
}

} // namespace

QList<ListFieldsClass> Favourites(const SportInterface& sport, ReportKind kind)
{
    const QString& text = kind == ReportKind::Overall  ? sport.kCommonOverall()
                          : kind == ReportKind::Player ? sport.kCommonPlayer()
                                                       : sport.kCommonGame();
    QList<ListFieldsClass> favourites;
    for (const QString& line : text.split(u'\r')) {
        const QString definition = line.section(u'\t', 1, 1);
        favourites << ListFieldsClass{.colExpression = definition.section(" AS ", 0, -2),
                                      .aliasName = definition.section(" AS ", -1),
                                      .Format = line.section(u'\t', 2, 2)};
    }
    return favourites;
}

void AddReports(Document& document, const QString& source)
{
    Database& db = document.quilloryDB();
    int count = 0;
    bool follower = false;
    for (auto [report, sortHeading] : ReadDrafts(source, document.sport())) {
        report.listOrder = ++count;
        report.ID = kSecondStatsList + count;
        report.Show = !follower;
        follower = report.groupWithNext != 0;

        report.sortCol = static_cast<int>(IndexOfHeading(report.Fields, sortHeading));
        if (report.sortCol < 0)
            throw Error(report.Name + ": no column to sort by");
        if (const QString refusal = report.CreateSQLSelectStatement(db); !refusal.isEmpty())
            throw Error(report.Name + ": " + refusal);
        report.AddToDatabase(db);
    }
}

QString GeneratedPath(const QString& resources, Sport sport)
{
    return resources + "/DefaultReports" + NameOf(sport) + ".txt";
}

QString Generate(const QString& resources, Sport sport)
{
    const auto document = Document::Create(sport);
    AddReports(*document, QString::fromUtf8(ReadFile(SourcePath(resources, sport))));

    Database& db = document->quilloryDB();
    QList<RowId> reports;
    for (const StoredReport& report : StoredReports::Load(db))
        reports << report.ID;
    return ExchangeText::Write(db, reports);
}

} // namespace quillory::ReportSource
