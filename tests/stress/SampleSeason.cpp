#include "stress/SampleSeason.h"

#include "reports/ExchangeText.h"
#include "support/Rows.h"

namespace quillory {

std::unique_ptr<Document> SampleSeason(Sport sport, int players, int games)
{
    std::unique_ptr<Document> document = Document::Create(sport);
    Database& db = document->quilloryDB();
    ExchangeText::RestoreDefaults(db, document->sport());

    for (int n = 1; n <= players; ++n) {
        db.Execute("INSERT INTO Players (Active, First, Last, Jersey) VALUES (1, 'Zoë', ?, ?)",
                   u"O'Neil %1"_qs.arg(n), n);
    }
    for (int n = 1; n <= games; ++n) {
        db.Execute("INSERT INTO Games (GameNo, GameDate, Opponent, Result, Score) VALUES (?, ?, ?, ?, '3-2')",
                   n, QDate(2024, 3, 1).addDays(n).toString(Qt::ISODate), u"Owls & Co. %1"_qs.arg(n),
                   n % 2 == 0 ? u"W"_qs : u"L"_qs);
    }
    db.Execute("INSERT INTO Stats (PlayerID, GameID) SELECT p.ID, g.ID FROM Games g, Players p");

    int spread = 2;
    for (const ColumnSchema& column : db.FieldSchema("Stats")) {
        if (column.Type == FieldType::Integer && !column.ColumnName.endsWith(u"ID"))
            db.Execute("UPDATE Stats SET " + QuoteIdentifier(column.ColumnName) + " = ID % ?",
                       spread++ % 5 + 2);
    }
    return document;
}

size_t Fingerprint(Database& db)
{
    size_t hash = 0;
    for (const char* rows :
         {"* FROM Players", "* FROM Games", "* FROM Stats",
          "ID, Name, sqlSelect, Show, listOrder, groupWithNext FROM Lists",
          "ListID, colExpression, aliasName, Alignment, fieldOrder, Show, Format FROM ListFields"})
        hash = qHash(Rows(db, u"SELECT %1 ORDER BY ID"_qs.arg(rows)), hash);
    return hash;
}

} // namespace quillory
