// Three players, two games and a way to add reports: what the tests of this room start from.
#pragma once

#include "reports/StoredReports.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "support/TestHost.h"

namespace quillory {

class SmallSeason : public testing::Test {
protected:
    SmallSeason()
    {
        db.Execute("INSERT INTO Players (ID, First, Last, Active) "
                   "VALUES (7, 'Cy', 'Cole', 1), (8, 'Ann', 'Abel', 1), (9, 'Bo', 'Best', 0)");
        db.Execute("INSERT INTO Games (ID, GameNo, Opponent, Result, Score) "
                   "VALUES (4, 2, 'Owls', 'L', '1-2'), (5, 1, 'Bees', 'W', '5-3')");
        db.Execute("INSERT INTO Stats (PlayerID, GameID, Runs) "
                   "VALUES (7, 4, 1), (7, 5, 2), (8, 4, 0), (8, 5, 12), (9, 5, 4)");
    }

    // A checked report at the end of the list: a table of names, runs and a hidden ID, or a text.
    RowId AddReport(const QString& name, ReportKind kind, const QString& text = {})
    {
        const RowId id = db.QueryValue("SELECT max(ID) + 1 FROM Lists").Id();
        ListClass report{.ID = id, .Name = name, .sqlSelect = text, .Show = true, .Type = kind};
        report.listOrder = static_cast<int>(id);
        if (!ReportType{kind}.IsText()) {
            const QString runs = kind == ReportKind::Overall ? "sum(s.Runs)" : "s.Runs";
            report.Fields = {Field(1, "p.Last", "Name", "3*", "TOTALS"), Field(2, runs, "R", "1*", "#0"),
                             Field(3, "p.ID", "Key", "80", "")};
            report.Fields.last().Show = false;
            report.usingTotals = true;
            report.sqlAddOns = kind == ReportKind::Overall  ? "GROUP BY p.ID"
                               : kind == ReportKind::Player ? "WHERE p.ID = #idx#"
                                                            : "WHERE g.ID = #idx#";
            EXPECT_EQ(report.CreateSQLSelectStatement(db), "");
        }
        report.AddToDatabase(db);
        return id;
    }

    void GroupWithNext(RowId report)
    {
        db.Execute("UPDATE Lists SET groupWithNext = 1 WHERE ID = ?", report);
    }
    StoredReport Stored(RowId report) { return StoredReports::Find(db, report).value(); }

    QStringList ReportNames()
    {
        QStringList names;
        for (const StoredReport& report : StoredReports::Load(db))
            names << report.Name;
        return names;
    }

    ScriptedUser user;
    TestHost host;
    Database& db = host.quilloryDB();

private:
    static ListFieldsClass Field(int order, const QString& expression, const QString& heading,
                                 const QString& width, const QString& format)
    {
        return {.colExpression = expression,
                .aliasName = heading,
                .Show = true,
                .fieldOrder = order,
                .colWidth = width,
                .Format = format};
    }
};

} // namespace quillory
