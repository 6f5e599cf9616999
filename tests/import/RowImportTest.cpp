#include "import/RowImport.h"

#include "support/Test.h"

namespace quillory {
namespace {

// Whatever form a field has, the row holds what the engine itself makes of its text in a column of that type.
TEST(RowImport, StoresEachFieldAsTheEngineStoresItsText)
{
    Database db;
    const QStringList columns = {"i", "r", "n", "b", "d", "t", "v", "x", "bl"};
    db.Execute("CREATE TABLE Row (i INTEGER, r REAL, n NUMERIC, b BOOLEAN, d DATE, t TEXT, v VARCHAR(10), x, "
               "bl BLOB)");
    db.Execute("CREATE TABLE Reference (i INTEGER, r REAL, n NUMERIC, b BOOLEAN, d DATE, t TEXT, "
               "v VARCHAR(10), x, bl BLOB)");
    Statement reference = db.Prepare("INSERT INTO Reference VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    RowImport rows(db, {"Row", columns});

    const char* texts[] = {"12",
                           "0",
                           "-5",
                           "-0",
                           "007",
                           "-007",
                           "+3",
                           "5.10",
                           "1e3",
                           " 7",
                           "7 ",
                           "0x10",
                           "123456789012345678",
                           "-123456789012345678",
                           "1234567890123456789",
                           "9223372036854775808",
                           "-9223372036854775809",
                           "\u0661\u0662",
                           "Lee",
                           "1-2"};
    for (const char* text : texts) {
        rows.Insert(Line(columns.size(), QString::fromUtf8(text)));
        reference.Execute(Values(columns.size(), QString::fromUtf8(text)));
    }

    QString typed;
    for (const QString& column : columns)
        typed += u"|| '|' || typeof(%1) || ':' || quote(%1)"_qs.arg(column);
    const auto stored = [&](const QString& table) {
        QStringList rows;
        for (const Record row : db.Query("SELECT ''" + typed + " FROM " + table + " ORDER BY rowid"))
            rows << row[0].Text();
        return rows;
    };
    EXPECT_EQ(stored("Row"), stored("Reference"));
    EXPECT_EQ(rows.Inserted(), std::ssize(texts));
}

// An ID in any form that the engine reads as a player's counts as that player's.
TEST(RowImport, AStatisticsRowNamesAPlayerAndAGameThatAreThere)
{
    Database db;
    db.Execute("CREATE TABLE Players (ID integer NOT NULL PRIMARY KEY)");
    db.Execute("CREATE TABLE Games (ID integer NOT NULL PRIMARY KEY)");
    db.Execute("CREATE TABLE Stats (ID integer NOT NULL PRIMARY KEY, PlayerID integer NOT NULL, "
               "GameID integer NOT NULL)");
    db.Execute("INSERT INTO Players (ID) VALUES (2)");
    db.Execute("INSERT INTO Games (ID) VALUES (5)");
    RowImport rows(db, {"stats", {"playerid", "GameID"}});

    const struct {
        const char* player;
        const char* game;
        const char* refusal; // none when the row is taken
    } lines[] = {
        {"2", "5", nullptr},
        {"2.0", "05", nullptr},
        {"3", "5", "no player 3 in this document"},
        {"2", "x", "no game x in this document"},
        {" 2", "-5", "no game -5 in this document"},
        {"7", "-5", "no player 7 and no game -5 in this document"},
        {"", "5", "NOT NULL constraint failed: Stats.PlayerID"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.player);
        try {
            rows.Insert(LineOf({line.player, line.game}));
            EXPECT_EQ(line.refusal, nullptr);
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.EngineMessage(), line.refusal);
        }
    }
    EXPECT_EQ(db.QueryValue("SELECT group_concat(PlayerID || ':' || GameID) FROM Stats").Text(), "2:5,2:5");
}

} // namespace
} // namespace quillory
