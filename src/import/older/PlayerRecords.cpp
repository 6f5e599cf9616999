#include "import/older/PlayerRecords.h"

#include "model/util/Strings.h"
#include "platform/Numbers.h"
#include "platform/Yield.h"

#include <array>

namespace quillory {
namespace {

// A game's data: batted, pitched and the two orders; batting and pitching values; and then perhaps the index
// of the last position, the positions and the game's type.
constexpr QChar kSeparator = u'\x1f';
constexpr int kUnknownType = 2;

// Early versions stored no counts, and are told apart by their number of fields.
struct FixedLayout {
    qsizetype fields;
    qsizetype batting;
    qsizetype pitching;
};
constexpr std::array<FixedLayout, 3> kFixedLayouts = {{{26, 13, 9}, {28, 14, 10}, {31, 14, 13}}};
constexpr qsizetype kFewestCountedFields = 32;

QStringList Take(QStringList& fields, qsizetype count)
{
    if (count < 0 || count > fields.size())
        throw Error("A game has fewer values than it should.");
    const QStringList taken = fields.first(count);
    fields.remove(0, count);
    return taken;
}

StatValues TakeValues(QStringList& fields, qsizetype count, qsizetype paddedTo = 0)
{
    constexpr double kLargest = std::numeric_limits<float>::max() / 4;
    StatValues values;
    for (const QString& field : Take(fields, count))
        values << static_cast<float>(std::clamp(LeadingNumber(field), -kLargest, kLargest));
    values.resize(std::max(count, paddedTo));
    return values;
}

void ReadTail(QStringList fields, GameClass& game)
{
    game.gameType = kUnknownType;
    if (fields.size() < 2)
        return;
    const qsizetype positions = qsizetype(LeadingInt(fields.takeFirst())) + 1;
    if (positions < 0 || positions > fields.size())
        return;
    game.position = Take(fields, positions);
    if (fields.size() == 1)
        game.gameType = LeadingInt(fields.first());
}

template <typename Element>
QList<Element> GetElements(const FileClass& store, const QString& key,
                           Element (*get)(const FileClass&, const QString&))
{
    QList<Element> elements;
    const int size = store.ArraySize(key);
    for (int index = 0; index < size; ++index) {
        elements << get(store, FileClass::ElementKey(key, index));
        Yield();
    }
    return elements;
}

} // namespace

GameClass Get_Games(const FileClass& store, const QString& prefix)
{
    QStringList fields = store.GetString(prefix + " Data").split(kSeparator);
    const qsizetype fieldCount = fields.size();
    const QStringList head = Take(fields, 4);

    GameClass game;
    game.batted = Globals::stringBool(head[0]);
    game.pitched = Globals::stringBool(head[1]);
    game.bOrder = LeadingInt(head[2]);
    game.pOrder = LeadingInt(head[3]);

    const auto* fixed = std::ranges::find(kFixedLayouts, fieldCount, &FixedLayout::fields);
    if (fieldCount >= kFewestCountedFields) {
        const qsizetype lastBatting = store.GetInteger(prefix + " BatFieldStatsCount", Batting::Count - 1);
        const qsizetype lastPitching = store.GetInteger(prefix + " PitchStatsCount", Pitching::Count - 1);
        game.bStats = TakeValues(fields, lastBatting + 1);
        game.pStats = TakeValues(fields, lastPitching + 1);
    } else if (fixed != kFixedLayouts.end()) {
        game.bStats = TakeValues(fields, fixed->batting, Batting::Count);
        game.pStats = TakeValues(fields, fixed->pitching, Pitching::Count);
    }
    ReadTail(fields, game);
    return game;
}

QList<GameClass> Get_Games_Array(const FileClass& store, const QString& key)
{
    return GetElements(store, key, Get_Games);
}

PlayerClass Get_Players(const FileClass& store, const QString& prefix)
{
    PlayerClass player;
    player.id = store.GetInteger(prefix + " ID", -1);
    player.first = store.GetString(prefix + " First");
    player.last = store.GetString(prefix + " Last");
    player.jersey = store.GetString(prefix + " Jersey");
    player.bats = store.GetString(prefix + " Bats");
    player.throws = store.GetString(prefix + " Throws");
    player.age = store.GetString(prefix + " Age");
    player.height = store.GetString(prefix + " Height");
    player.weight = store.GetString(prefix + " Weight");
    player.games = Get_Games_Array(store, prefix + " Games");
    return player;
}

QList<PlayerClass> Get_Players_Array(const FileClass& store, const QString& key)
{
    return GetElements(store, key, Get_Players);
}

} // namespace quillory
