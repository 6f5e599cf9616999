#include "import/older/Version2.h"

#include "import/Decode.h"
#include "import/older/PlayerRecords.h"
#include "import/older/ZkCrypt.h"
#include "model/util/ValidDate.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Yield.h"

namespace quillory {
namespace {

// The columns of the stored list of games.
enum GameColumn : quint8 { ID, GameNo, Date, Opponent, Outcome, StartTime, DayOrNight, GameType, Location };

QString TextOf(const QString& path)
{
    QString text = ZkCrypt::DecryptFile(path);
    if (text.isEmpty())
        text = DecodeUtf8Or("macintosh", ReadFile(path));
    text.remove(u'\n');
    return text;
}

// "W, 5-3" and "W; 5-3" are a result and a score.
QStringList ResultAndScore(const QString& outcome)
{
    for (const QChar separator : {u',', u';'}) {
        if (const QStringList pieces = outcome.split(separator); pieces.size() > 1)
            return {pieces[0].trimmed(), pieces[1].trimmed()};
    }
    return {outcome, {}};
}

Lines GetGamesData(const QList<QStringList>& list)
{
    Lines lines = {{"ID", "GameNo", "GameDate", "GameType", "StartTime", "DayOrNight", "Opponent", "Location",
                    "Result", "Score"}};
    for (const QStringList& row : list) {
        const std::optional<QDate> date = Globals::ValidDate(row.value(Date));
        lines.push_back({NumberText(LeadingNumber(row.value(ID)) + 1), row.value(GameNo),
                         date ? date->toString(Qt::ISODate) : row.value(Date), row.value(GameType),
                         row.value(StartTime), row.value(DayOrNight), row.value(Opponent),
                         row.value(Location)});
        Append(lines.back(), ResultAndScore(row.value(Outcome)));
    }
    return lines;
}

// Every line is padded to the widest, so one outsize game among many could ask for far more than the file
// holds.
StatWidths Widest(const QList<PlayerClass>& roster, qsizetype textSize)
{
    StatWidths widths;
    qsizetype lines = 0;
    for (const PlayerClass& player : roster) {
        for (const GameClass& game : player.games) {
            widths.batting = std::max(widths.batting, game.bStats.size());
            widths.pitching = std::max(widths.pitching, game.pStats.size());
            ++lines;
        }
    }
    if (lines * (widths.batting + widths.pitching) > 2 * textSize)
        throw Error("The games have more values than the file can hold.");
    return widths;
}

void Extend(Lines& lines, Lines more)
{
    std::ranges::move(more, std::back_inserter(lines));
}

} // namespace

std::optional<Source> ReadVersion2(const QString& path)
{
    const QString text = TextOf(path);
    const FileClass store = FileClass::FromText(text);
    if (LeadingNumber(store.GetString("Baseball Quillory Version", store.GetString("Quillory Version"))) < 2)
        return {};
    const QList<PlayerClass> roster = Get_Players_Array(store, "Team Roster");
    if (roster.isEmpty())
        return {};

    Source source;
    source.games = GetGamesData(store.GetCells("Games"));
    const StatWidths widths = Widest(roster, text.size());
    for (const PlayerClass& player : roster) {
        const bool withHeader = source.players.empty();
        Extend(source.players, player.SaveAsTextPlayerInfo(withHeader));
        Extend(source.stats, player.SaveAsTextStatInfo(withHeader, true, widths));
        Yield();
    }
    return source;
}

} // namespace quillory
