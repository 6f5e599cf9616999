// The steps that bring older documents up to their sport's current schema.
#pragma once

#include "platform/Database.h"

#include <span>

namespace quillory {

// A step leaves alone what is already as it should be, since a document may have lost its version.
struct UpgradeStep {
    int version; // the step runs for documents below it
    void (*run)(Database&);
};

std::span<const UpgradeStep> BaseballUpgrades();
std::span<const UpgradeStep> BasketballUpgrades();
std::span<const UpgradeStep> SoccerUpgrades();

namespace ReportGlobals {

// "ReportTemplate.htm" or "MasterStyles.css": the user's own copy in "Quillory Files", else the built-in one.
QString GetTemplate(const QString& fileName);

} // namespace ReportGlobals

} // namespace quillory
