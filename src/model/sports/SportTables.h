// The three sports as data.
#pragma once

#include "model/sports/SportInterface.h"
#include "model/sports/Upgrades.h"

namespace quillory {

struct SportDefinition {
    Sport id;
    int schemaVersion;
    QString (*data)();
    QString (*defaultReports)();
    QString playerColumns; // those that only this sport has
    QString statsColumns;  // after the row's, the player's and the game's ID
    std::array<StatsListSetup, 2> statsLists;
    std::span<const UpgradeStep> upgrades;
};

// Throws Error for a number that is no sport.
const SportDefinition& DefinitionOf(Sport sport);

// The statements that create a document's six tables.
QStringList CreateStatements(const SportDefinition& sport);

} // namespace quillory
