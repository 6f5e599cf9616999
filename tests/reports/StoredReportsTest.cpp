#include "SmallSeason.h"
#include "reports/ExchangeText.h"
#include "support/Rows.h"

namespace quillory {
namespace {

using Definitions = SmallSeason;

TEST(TypeText, ReadsKindAndChooserRow)
{
    const std::pair<const char*, ReportType> cases[] = {
        {"1:7", {ReportKind::Player, 7}},  {"2", {ReportKind::Game, 0}}, {"2:", {ReportKind::Game, 0}},
        {"1:-4", {ReportKind::Player, 0}}, {"4", {ReportKind::Link, 0}}, {"", {ReportKind::Overall, 0}},
        {"9", {ReportKind::Overall, 0}},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(ReportType::FromText(text), type) << text;
}

TEST_F(Definitions, ACopyFollowsItsSourceAndHasItsOwnFields)
{
    const RowId log = AddReport("Log", ReportKind::Player);
    AddReport("Notes", ReportKind::TextArea);
    StoredReports::SetType(db, log, {ReportKind::Player, 2});

    const RowId copy = StoredReports::Duplicate(db, log);
    EXPECT_THAT(ReportNames(), ElementsAre("Log", "Log", "Notes"));
    StoredReports::Remove(db, {log});
    EXPECT_THAT(LoadListFields(db, log), IsEmpty());
    EXPECT_EQ(LoadListFields(db, copy).size(), 3);
    EXPECT_EQ(Stored(copy).Type.chooserRow, 2);
}

TEST_F(Definitions, ReorderingFieldsRebuildsTheStatementOrChangesNothing)
{
    const RowId report = AddReport("All", ReportKind::Overall);
    const QList<ListFieldsClass> fields = LoadListFields(db, report);

    StoredReports::ReorderFields(db, report, {fields[1].ID, fields[2].ID, fields[0].ID});
    const QString statement = Stored(report).sqlSelect;
    EXPECT_THAT(Rows(db, statement), ElementsAre("3|7|Cole", "12|8|Abel", "4|9|Best", "19||TOTALS"));
    EXPECT_EQ(ListClass::CreateFromDatabase(db, report)->sortCol, 2);

    db.Execute("UPDATE ListFields SET colExpression = 's.Gone' WHERE ID = ?", fields[2].ID);
    EXPECT_THROW(StoredReports::ReorderFields(db, report, {fields[0].ID, fields[1].ID, fields[2].ID}), Error);
    EXPECT_EQ(Stored(report).sqlSelect, statement);
    EXPECT_EQ(LoadListFields(db, report).first().ID, fields[1].ID);
}

TEST_F(Definitions, TravelToAnotherDocument)
{
    const RowId log = AddReport("Bo's Log", ReportKind::Player);
    const RowId notes = AddReport("Notes", ReportKind::TextArea, "one\ntwo");
    StoredReports::SetType(db, log, {ReportKind::Player, 2});
    EXPECT_EQ(ExchangeText::Write(db, {notes}).replace("<!field#>", "|"),
              "List|Notes||3|one\ntwo|1|0|1|6|0<!line#><!report#>");

    TestHost other;
    const QString text = ExchangeText::Write(db, {log, notes});
    EXPECT_EQ(ExchangeText::Import(other.quilloryDB(), text + "\n"), 2);
    for (const char* sql : {"SELECT * FROM Lists", "SELECT * FROM ListFields"})
        EXPECT_EQ(Rows(other.quilloryDB(), sql), Rows(db, sql));

    EXPECT_EQ(ExchangeText::Import(db, text), 2);
    EXPECT_THAT(ReportNames(), ElementsAre("Bo's Log", "Bo's Log", "Notes", "Notes"));
    EXPECT_EQ(LoadListFields(db, StoredReports::Load(db)[1].ID).size(), 3);
}

TEST_F(Definitions, AFaultyTextImportsNothing)
{
    const QString good = ExchangeText::Write(db, {AddReport("All", ReportKind::Overall)});
    const QStringList fields = Rows(db, "SELECT * FROM ListFields");

    for (const QString& bad : {"\n" + good, "<!line#>" + good, good.section("<!line#>", 1),
                               QString(good).replace("<!report#>", "<!line#>") + good,
                               QString(good).replace("<!report#>", "<!line#>ListField<!report#>")})
        EXPECT_THROW(ExchangeText::Import(db, good + bad), IncorrectReportFormat) << bad;
    EXPECT_THROW(ExchangeText::Import(db, good + QString(good).replace("All", "A<!field#>B") + good),
                 DatabaseError);
    EXPECT_EQ(ExchangeText::Import(db, "List<!field#>no end"), 0);

    EXPECT_THAT(ReportNames(), ElementsAre("All"));
    EXPECT_EQ(Rows(db, "SELECT * FROM ListFields"), fields);
}

TEST_F(Definitions, AReportHoldingASeparatorIsRefusedByName)
{
    const RowId notes = AddReport("Notes", ReportKind::TextArea, "a<!line#>b");
    EXPECT_THAT([&] { ExchangeText::Write(db, {notes}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("'Notes'")));
}

} // namespace
} // namespace quillory
