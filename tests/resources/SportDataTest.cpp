#include "model/db/SqlText.h"
#include "support/Test.h"
#include "tools/ReportSource.h"

namespace quillory {
namespace {

class SportData : public testing::TestWithParam<Sport> {
protected:
    std::unique_ptr<Document> document = Document::Create(GetParam());
    Database& db = document->quilloryDB();

    // One player in one game three times over, with a different figure in every column and row.
    void AddStatistics()
    {
        db.Execute("INSERT INTO Players (First, Last) VALUES ('Ann', 'Abel')");
        db.Execute("INSERT INTO Games (GameNo, Opponent) VALUES (1, 'Owls')");
        for (int row = 1; row <= 3; ++row) {
            db.Execute("INSERT INTO Stats (PlayerID, GameID) VALUES (1, 1)");
            int figure = row;
            for (const ColumnSchema& column : db.FieldSchema("Stats").mid(3)) {
                const Value value = column.Type == FieldType::Boolean ? 1 : figure += row + 1;
                db.Execute("UPDATE Stats SET " + QuoteIdentifier(column.ColumnName) + " = ? WHERE ID = ?",
                           value, row);
            }
        }
    }

    // The totals row of a report of all favourites of a kind.
    RecordSet TotalsOfFavourites(ReportKind kind)
    {
        ListClass report{
            .Fields = ReportSource::Favourites(document->sport(), kind), .Type = kind, .usingTotals = true};
        EXPECT_EQ(report.CreateSQLSelectStatement(db), "");
        const QString label = kind == ReportKind::Player ? "Opponent" : "Player";
        return db.QueryReadOnly("SELECT * FROM (" + report.sqlSelect + ") WHERE " + label + " = 'TOTALS'");
    }
};

TEST_P(SportData, EveryListRunsAndTogetherTheyOfferEveryColumn)
{
    AddStatistics();
    QStringList offered = {"Stats.PlayerID", "Stats.GameID"};
    for (const RowId id : {kRosterList, kGamesList, kFirstStatsList, kSecondStatsList}) {
        const ListClass list = ListClass::CreateFromDatabase(db, id).value();
        const bool stats = list.tableName == "Stats";
        QStringList expressions;
        for (const ListFieldsClass& field : list.Fields) {
            expressions << field.colExpression;
            offered << (stats ? field.colExpression : list.tableName + "." + field.colExpression);
        }
        const QString join = stats ? " JOIN Players ON Players.ID = Stats.PlayerID" : "";
        const RecordSet rows =
            db.QueryReadOnly("SELECT " + expressions.join(u',') + " FROM " + list.tableName + join);
        EXPECT_EQ(rows.FieldIndex("ID"), 0) << list.Name;

        if (stats) {
            const StatsListSetup& setup = document->sport().StatsLists()[id - kFirstStatsList];
            EXPECT_EQ(expressions[1], "Stats." + setup.OrderCol);
            EXPECT_EQ(rows[0][2].Text(), "Abel, Ann");
            EXPECT_EQ(expressions[setup.lockedColumns], "Stats." + setup.CheckedCol);
        }
    }

    for (const QString table : {"Players", "Games", "Stats"}) {
        for (const ColumnSchema& column : db.FieldSchema(table))
            EXPECT_THAT(offered, testing::Contains(table + "." + column.ColumnName));
    }
}

// The totals of a per-row formula come from rewriting its text, which can change its meaning.
TEST_P(SportData, PerRowFavouritesTotalToWhatTheOverallOnesGive)
{
    AddStatistics();
    const RecordSet overall = TotalsOfFavourites(ReportKind::Overall);
    ASSERT_EQ(overall.RecordCount(), 1);

    for (const ReportKind kind : {ReportKind::Player, ReportKind::Game}) {
        const RecordSet totals = TotalsOfFavourites(kind);
        ASSERT_EQ(totals.RecordCount(), 1);
        for (const ListFieldsClass& favourite : ReportSource::Favourites(document->sport(), kind)) {
            const QString& name = favourite.aliasName;
            // Overall, games started are distinct games, and these rows are all of one.
            if (!DatabaseGlobals::FormatIsNumber(favourite.Format) || name == "GS")
                continue;
            EXPECT_TRUE(totals[0][name].IsNumber()) << name;
            EXPECT_DOUBLE_EQ(totals[0][name].Double(), overall[0][name].Double()) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, SportData, testing::ValuesIn(kSports));

} // namespace
} // namespace quillory
