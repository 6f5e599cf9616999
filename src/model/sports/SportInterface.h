// Everything that differs between baseball, basketball and soccer.
#pragma once

#include "platform/Database.h"

#include <array>

namespace quillory {

// Documents store the numbers, as "SportID".
enum class Sport { baseball = 1, basketball = 2, soccer = 3 };

inline constexpr std::array kSports = {Sport::baseball, Sport::basketball, Sport::soccer};

// The document was written by a later version. Whoever shows this message then asks the program to quit.
class NewerSchema : public Error {
public:
    NewerSchema() : Error("This application is not compatible with this database.") {}
};

// One of the two lists of the statistics page.
struct StatsListSetup {
    QString heading;
    QString menuCaption; // of the Games menu's item that edits the list's columns
    QString OrderCol;    // the Stats column that orders the list's rows
    QString CheckedCol;  // the Stats column that says whether the player took part
    int lockedColumns;   // so many leading columns are read-only, and locked in the column editor
};

struct SportDefinition;

class SportInterface {
public:
    // Throws Error for an unknown sport, or when the sport's data file is missing or damaged.
    explicit SportInterface(Sport sport);

    Sport Id() const;
    const std::array<StatsListSetup, 2>& StatsLists() const;

    // The report editor's default favourites: a line each of name, definition and format, ended by CR.
    const QString& kCommonOverall() const { return m_sections[4]; }
    const QString& kCommonPlayer() const { return m_sections[5]; }
    const QString& kCommonGame() const { return m_sections[6]; }

    // In the report exchange text.
    QString DefaultReports() const;

    // Gives an empty database the six tables, the four data-entry lists and the schema version.
    void CreateOriginalDatabaseFile(Database& db) const;

    // Upgrades an older document, all or nothing. Throws NewerSchema.
    void CheckSchemaVersion(Database& db) const;

private:
    void SetupLists();
    void AddDefaultLists(Database& db) const;

    const SportDefinition* m_definition;
    QStringList m_sections; // of the data file
};

} // namespace quillory
