#include "import/OtherDocument.h"

#include "model/db/DocumentFile.h"
#include "platform/Yield.h"

#include <QHash>
#include <QSet>

#include <span>

namespace quillory {
namespace {

using NewIDs = QHash<QString, RowId>; // by the text of the old one

template <typename AllLines>
auto WithoutHeader(AllLines& lines)
{
    return std::span(lines).subspan(1);
}

Lines ReadTable(Database& db, const QString& table, int firstField = 0)
{
    const RecordSet records = db.Query("SELECT * FROM " + table);
    Lines lines(1);
    for (int field = firstField; field < records.FieldCount(); ++field)
        lines.front().emplace_back(records.Fields()[field].name);
    for (const Record record : records) {
        Line& line = lines.emplace_back();
        line.reserve(records.FieldCount());
        for (int field = firstField; field < records.FieldCount(); ++field)
            line.push_back(record[field]);
        Yield();
    }
    return lines;
}

NewIDs ReplaceIDs(Lines& lines, RowId highest)
{
    if (highest > std::numeric_limits<RowId>::max() - std::ssize(lines))
        throw Error("There are no IDs left.");
    NewIDs ids;
    for (Line& line : WithoutHeader(lines)) {
        ids.insert(line.front().Text(), ++highest);
        line.front() = highest;
    }
    return ids;
}

void Follow(Line& line, size_t field, const NewIDs& ids)
{
    const auto id = field < line.size() ? ids.find(line[field].Text()) : ids.end();
    if (id == ids.end())
        throw Error("Some statistics belong to no player or to no game.");
    line[field] = *id;
}

void ReplaceStatsIDs(Lines& stats, const NewIDs& players, const NewIDs& games)
{
    for (Line& line : WithoutHeader(stats)) {
        Follow(line, 0, players);
        Follow(line, 1, games);
    }
}

} // namespace

std::optional<Source> ReadVersion3(const QString& path)
{
    try {
        const std::unique_ptr<Database> db = DatabaseGlobals::CopyToMemory(path);
        Source source{ReadTable(*db, "Players"), ReadTable(*db, "Games"), ReadTable(*db, "Stats", 1)};
        if (source.players.size() > 1 && source.games.size() > 1 && source.stats.size() > 1)
            return source;
        return {};
    } catch (const DatabaseError&) {
        return {};
    }
}

void RequireDistinctIDs(const Source& source)
{
    for (const Lines* lines : {&source.players, &source.games}) {
        QSet<QString> ids;
        for (const Line& line : WithoutHeader(*lines))
            ids.insert(line.front().Text());
        if (ids.size() != std::ssize(WithoutHeader(*lines)))
            throw Error("Two players or two games have the same ID.");
    }
}

void Renumber(Source& source, Database& db)
{
    const NewIDs players = ReplaceIDs(source.players, db.QueryValue("SELECT MAX(ID) FROM Players").Id());
    const NewIDs games = ReplaceIDs(source.games, db.QueryValue("SELECT MAX(ID) FROM Games").Id());
    ReplaceStatsIDs(source.stats, players, games);
}

void EraseSeason(Database& db)
{
    Transaction transaction(db);
    for (const char* statement : {"DELETE FROM Stats", "DELETE FROM Games", "DELETE FROM Players"})
        db.Execute(statement);
    transaction.Commit();
}

} // namespace quillory
