// The definition of a data-entry list or a report: a row of table Lists, with its columns.
#pragma once

#include "model/lists/ListFieldsClass.h"

namespace quillory {

// Documents store the numbers. Any number below 0 marks a list that is no report.
enum class ReportKind { DataEntry = -1, Overall = 0, Player = 1, Game = 2, TextArea = 3, Link = 4 };

// The IDs of the four data-entry lists.
inline constexpr RowId kRosterList = 1;
inline constexpr RowId kGamesList = 2;
inline constexpr RowId kFirstStatsList = 3;
inline constexpr RowId kSecondStatsList = 4;

struct ListClass {
    RowId ID = 0;
    QString Name = {};
    QString tableName = {};
    QString sqlSelect = {}; // the statement; for a Text Area its text, for a Link its address
    QList<ListFieldsClass> Fields = {};
    bool Show = false;
    ReportKind Type = ReportKind::Overall; // without the chooser row that the table may hold after it
    int sortCol = 0;
    int sortDir = 1;
    int listOrder = 0;
    int groupWithNext = 0;

    // Not stored, but read out of the statement.
    QString sqlAddOns = {};
    bool usingTotals = false;

    // A row of table Lists, without its columns.
    static ListClass FromRecord(Record row);

    // Nothing when there is no such list, or when it should have columns and has none.
    static std::optional<ListClass> CreateFromDatabase(Database& db, RowId id);

    // Each is all or nothing. Adding uses the record's own ID; updating leaves the stored listOrder.
    void AddToDatabase(Database& db) const;
    void UpdateDatabase(Database& db) const;
    void DeleteFromDatabase(Database& db) const;

    // The list text form: a list line, then a line per column. Reading throws Error for a malformed line.
    static ListClass FromText(const QString& text, const QString& delimiter = ";");
    void ImportReportFromText(const QString& listLine, const QString& delimiter = ";");
    QString ExportReportAsText(const QString& delimiter = ";") const;

    // Sorts Fields, builds sqlSelect and tries it out. Returns the empty text, or why it was refused.
    [[nodiscard]] QString CreateSQLSelectStatement(Database& db);

    // A stored report's statement, built anew from its stored columns. Throws Error when that fails.
    static QString ReBuildSQLSelectStatement(Database& db, RowId id);
};

} // namespace quillory
