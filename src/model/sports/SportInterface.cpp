#include "model/sports/SportInterface.h"

#include "model/db/Variables.h"
#include "model/lists/ListClass.h"
#include "model/sports/SportTables.h"
#include "platform/Text.h"

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr int kListSections = 4;
constexpr int kSections = 7;

} // namespace

SportInterface::SportInterface(Sport sport) : m_definition(&DefinitionOf(sport))
{
    SetupLists();
}

Sport SportInterface::Id() const
{
    return m_definition->id;
}

const std::array<StatsListSetup, 2>& SportInterface::StatsLists() const
{
    return m_definition->statsLists;
}

QString SportInterface::DefaultReports() const
{
    return m_definition->defaultReports();
}

void SportInterface::SetupLists()
{
    const QString separator = QString(7, u'\t') + u'\r';
    m_sections = ReplaceLineEndings(m_definition->data(), "\r").split(separator);
    if (m_sections.size() < kSections)
        throw Error("The sport's data file is missing or damaged. Please install Quillory again.");
}

void SportInterface::AddDefaultLists(Database& db) const
{
    for (QString section : m_sections.first(kListSections))
        ListClass::FromText(section.replace(u'\t', u';')).AddToDatabase(db);
}

void SportInterface::CreateOriginalDatabaseFile(Database& db) const
{
    Transaction transaction(db);
    for (const QString& statement : CreateStatements(*m_definition))
        db.Execute(statement);
    AddDefaultLists(db);
    SetVariableInt(db, "schema_version", m_definition->schemaVersion);
    transaction.Commit();
}

void SportInterface::CheckSchemaVersion(Database& db) const
{
    const int stored = GetVariableInt(db, "schema_version", 0);
    if (stored == m_definition->schemaVersion)
        return;
    if (stored > m_definition->schemaVersion)
        throw NewerSchema();

    Transaction transaction(db);
    for (const UpgradeStep& step : m_definition->upgrades) {
        if (step.version > stored)
            step.run(db);
    }
    SetVariableInt(db, "schema_version", m_definition->schemaVersion);
    transaction.Commit();
}

} // namespace quillory
