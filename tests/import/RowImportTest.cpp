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

} // namespace
} // namespace quillory
