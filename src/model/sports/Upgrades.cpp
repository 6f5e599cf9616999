#include "model/sports/Upgrades.h"

#include "model/Resources.h"
#include "model/db/TableRebuild.h"
#include "model/db/Variables.h"
#include "model/lists/ListClass.h"
#include "model/lists/PlayerField.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"

#include <array>

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr std::array kWebFiles = {"ReportTemplate.htm", "MasterStyles.css"};

// Returns whether the column was missing.
bool AddColumn(Database& db, const QString& table, const QString& name, const QString& type)
{
    if (db.FindColumn(table, name))
        return false;
    db.Execute("ALTER TABLE " + table + " ADD COLUMN " + name + u' ' + type);
    return true;
}

// A new statistic starts hidden in the batting list.
void AddStatistic(Database& db, const QString& name, const QString& type, const QString& heading,
                  int fieldOrder)
{
    if (!AddColumn(db, "Stats", name, type))
        return;
    const ListFieldsClass column{.colExpression = "Stats." + name,
                                 .aliasName = heading,
                                 .Alignment = Align::Center,
                                 .fieldOrder = fieldOrder,
                                 .colWidth = "1*"};
    column.AddToDatabase(db, kFirstStatsList);
}

// Older documents hold "True" and "False" where the current ones hold 1 and 0.
void FixBooleanValues(Database& db, const QStringList& columns)
{
    for (const QString& column : columns)
        db.Execute(u"UPDATE Stats SET %1 = ifnull(lower(%1) IN ('1', 'true'), 0)"_qs.arg(column));
}

void ReplaceInReports(Database& db, const QString& from, const QString& to)
{
    const auto replaceIn = [&](const QString& table, const QString& column) {
        for (const Record row : db.Query(u"SELECT ID, %2 FROM %1"_qs.arg(table, column))) {
            if (ContainsNoCase(row[1].Text(), from))
                db.Execute(u"UPDATE %1 SET %2 = ? WHERE ID = ?"_qs.arg(table, column),
                           ReplaceAll(row[1].Text(), from, to), row[0]);
        }
    };
    replaceIn("Lists", "sqlSelect");
    replaceIn("ListFields", "colExpression");
}

void FixBaseballBooleans(Database& db)
{
    FixBooleanValues(db, {"Batted", "Pitched"});
}

void FixBooleanValuesAndReports(Database& db)
{
    FixBaseballBooleans(db);
    ReplaceInReports(db, "s.batted='True'", "s.batted='1'");
    ReplaceInReports(db, "s.pitched='True'", "s.pitched='1'");
}

void FixColumnSpellingMistakes(Database& db)
{
    RenameColumn(db, "Stats", "SacraficeFly", "SacrificeFly");
    RenameColumn(db, "Stats", "Sacrafice", "Sacrifice");
    ReplaceInReports(db, "Sacrafice", "Sacrifice");
}

void AddFieldersChoiceAndInnings(Database& db)
{
    AddStatistic(db, "FieldersChoice", "Integer", "FC", 18);
    for (int inning = 1; inning <= 6; ++inning)
        AddStatistic(db, u"PosInn%1"_qs.arg(inning), "varchar", u"Inn%1"_qs.arg(inning), 24 + inning);
}

void AddSacrificeFlies(Database& db)
{
    FixBooleanValuesAndReports(db);
    // Version 5 misspelt the name, and the next step expects that.
    if (!db.FindColumn("Stats", "SacrificeFly"))
        AddStatistic(db, "SacraficeFly", "Integer", "SF", 17);
}

void FixNamesAndEmptyCounts(Database& db)
{
    FixColumnSpellingMistakes(db);
    for (const char* column : {"SacrificeFly", "Interference", "FieldersChoice"})
        db.Execute(u"UPDATE Stats SET %1 = 0 WHERE %1 IS NULL"_qs.arg(column));
}

void StoreWebFiles(Database& db)
{
    for (const char* file : kWebFiles) {
        if (HasVariable(db, file))
            continue;
        // An empty copy would hide the built-in file for good.
        if (const QString text = ReportGlobals::GetTemplate(file); !text.isEmpty())
            SetVariable(db, file, text);
    }
}

void AddActive(Database& db)
{
    const std::optional<ColumnSchema> active = db.FindColumn("Players", "Active");
    const bool builtIn =
        active && active->Type == FieldType::Boolean && active->NotNull && active->Default == "'1'";
    if (!builtIn)
        QuilloryGlobals::AddPlayerField(db, "Active boolean NOT NULL DEFAULT '1'", 0);
}

} // namespace

std::span<const UpgradeStep> BaseballUpgrades()
{
    static constexpr auto kSteps = std::to_array<UpgradeStep>({
        {1, [](Database& db) { AddColumn(db, "Lists", "listOrder", "integer"); }},
        {2, [](Database& db) { AddColumn(db, "Lists", "groupWithNext", "integer"); }},
        {3, [](Database& db) { AddStatistic(db, "Position", "varchar", "Pos", 24); }},
        {4, AddFieldersChoiceAndInnings},
        {5, AddSacrificeFlies},
        {6, FixNamesAndEmptyCounts},
        {7, [](Database& db) { ChangeColumnsToNotNull(db, "Stats"); }},
        {9, [](Database& db) { RecreateTable(db, "Stats"); }},
        {11, StoreWebFiles},
        {12, FixBaseballBooleans},
        {13, AddActive},
    });
    return kSteps;
}

std::span<const UpgradeStep> BasketballUpgrades()
{
    static constexpr auto kSteps = std::to_array<UpgradeStep>({
        {1,
         [](Database& db) {
             FixBooleanValues(db, {"Played", "Started"});
         }},
        {2, AddActive},
    });
    return kSteps;
}

std::span<const UpgradeStep> SoccerUpgrades()
{
    static constexpr auto kSteps = std::to_array<UpgradeStep>({
        {1,
         [](Database& db) {
             FixBooleanValues(db, {"Played", "Started", "Goalkeeper"});
         }},
        {2, AddActive},
    });
    return kSteps;
}

QString ReportGlobals::GetTemplate(const QString& fileName)
{
    try {
        const QString own = ChildPath(PreferencesFolder() + "/Quillory Files", fileName);
        if (QFile::exists(own))
            return QString::fromUtf8(ReadFile(own));
    } catch (const FileError&) {
        MsgBox("ERROR: Problem occured in GetTemplate method.");
        return {};
    }
    return std::ranges::find(kWebFiles, fileName) != kWebFiles.end() ? Resources::Text(fileName) : QString();
}

} // namespace quillory
