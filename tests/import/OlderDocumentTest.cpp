#include "Fixtures.h"
#include "import/older/PlayerRecords.h"
#include "import/older/Version2.h"
#include "import/older/ZkCrypt.h"
#include "model/Preferences.h"
#include "support/Test.h"

#include <QScopeGuard>

namespace quillory {
namespace {

std::optional<Source> Read(const QByteArray& bytes)
{
    const QTemporaryDir folder;
    return ReadVersion2(FileWith(folder, bytes));
}

// Ann's line among the players, or "none".
QString Ann(const QByteArray& bytes)
{
    const std::optional<Source> source = Read(bytes);
    return source ? Joined(source->players.at(2)) : "none";
}

QByteArray Enciphered(QByteArray text, const QByteArray& key)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const int step = static_cast<quint8>(key[at % key.size()]);
        text[at] = static_cast<char>(text[at] + (step % 2 == 0 ? -step : step));
    }
    return Wrapped(text, '\x80');
}

constexpr auto kAnn = "1|Ann|Peña\tLee|00||||5.10|";

TEST(OlderDocument, ReadsPlainWrappedAndEnciphered)
{
    const QByteArray text = OlderDocument();
    const auto changed = [](const char* from, const char* to) { return OlderDocument().replace(from, to); };
    for (const QByteArray& bytes : {text, changed("\r", "\r\n"), changed("\xc3\xb1", "\x96"),
                                    changed("Baseball Quillory V", "Quillory V"), Wrapped(text),
                                    Wrapped(text).replace(0, 17, "BASEBALL quillory"),
                                    Wrapped(text, 1, "\x02\x00"), Enciphered(text, ZkCrypt::GenerateKey())})
        EXPECT_EQ(Ann(bytes), kAnn) << bytes.left(30).toHex().data();

    for (const QByteArray& bytes :
         {QByteArray(), changed("\r", "\n"), changed("\t2.5", "\t1.9\rQuillory Version\t3"),
          changed("Roster NElements\t2", "Roster NElements\t-1"), Wrapped(text, 0, "\x00\xff"),
          Wrapped({}).first(19), Enciphered(text, "another key")})
        EXPECT_EQ(Ann(bytes), "none") << bytes.left(30).toHex().data();
}

TEST(OlderDocument, TheCipherAddsEvenKeyBytesAndTakesItsKeyFromThePreferences)
{
    EXPECT_EQ(ZkCrypt::Decrypt(QByteArray::fromHex("07ff0007ff"), QByteArray::fromHex("000201")).toHex(),
              "0701ff0701");
    EXPECT_EQ(ZkCrypt::GenerateKey().size(), 65);

    const QScopeGuard forget([] { Globals::SystemPrefs().DeletePref("Older Document Key"); });
    for (const auto& [given, key] : {std::pair{"another key", "another key"}, {"0aFF81", "\x0a\xff\x81"}}) {
        Globals::SystemPrefs().SetString("Older Document Key", given);
        EXPECT_EQ(Ann(Enciphered(OlderDocument(), key)), kAnn);
    }
}

TEST(OlderDocument, GamesGetTheirColumnsAndEveryLineOfStatisticsTheSameWidth)
{
    const Source source = Read(OlderDocument()).value_or(Source());
    ASSERT_EQ(source.games.size(), 3);
    EXPECT_EQ(Joined(source.games[1]), "1|1|2008-04-04|League|1 PM|Day|Owls|Home|W|5-3");
    EXPECT_EQ(Joined(source.games[2]), "2|2|TBA||||Bees||L|2-4");

    ASSERT_EQ(source.stats.size(), 4);
    EXPECT_THAT(Joined(source.stats[0]), HasText("|DoublePlays|Custom|Position|"));
    EXPECT_THAT(source.stats, testing::Each(testing::SizeIs(48)));
    EXPECT_THAT(Joined(source.stats[2]), HasText("|0|9||||||||||5.666666|4|"));
}

TEST(OlderDocument, AGamesLayoutFollowsFromItsNumberOfFields)
{
    // The values are 1, 2, 3 and so on. Expected: the last of each kind that is not 0, positions and type.
    const auto read = [](int values, const QByteArray& tail) {
        QByteArray fields = "yes true 0 0";
        for (int value = 1; value <= values; ++value)
            fields += ' ' + QByteArray::number(value);
        const GameClass game =
            Get_Games(FileClass::FromText("G Data\t" + GameData(fields + ' ' + tail)), "G");
        EXPECT_TRUE(!game.batted && game.pitched && game.bStats.size() == 19 && game.pStats.size() == 13);
        return Joined({double(std::ranges::max(game.bStats)), double(std::ranges::max(game.pStats)),
                       game.position.join(u'+'), game.gameType});
    };
    EXPECT_EQ(read(22, ""), "13|22||2");
    EXPECT_EQ(read(24, ""), "14|24||2");
    EXPECT_EQ(read(27, ""), "14|27||2");
    EXPECT_EQ(read(26, ""), "0|0|2+3|2");
    EXPECT_EQ(read(32, ""), "19|32||2");
    EXPECT_EQ(read(32, "1 SS 2B 0"), "19|32|SS+2B|0");
    EXPECT_EQ(read(32, "-1 1"), "19|32||1");
    EXPECT_EQ(read(32, "2147483647 SS 1"), "19|32||2");
    EXPECT_THROW(read(29, ""), Error);
}

TEST(OlderDocument, OneOutsizeGameCannotBlowUpAllTheOthers)
{
    QByteArray text = "Quillory Version\t2\rTeam Roster NElements\t0\rTeam Roster(0) Games NElements\t999\r";
    for (int game = 0; game < 1000; ++game) {
        text += "Team Roster(0) Games(" + QByteArray::number(game) + ") Data\t" +
                QByteArray(game == 0 ? 6000 : 3, '\x1f') + '\r';
    }
    EXPECT_TRUE(Read(text));
    EXPECT_THROW(Read(text + "Team Roster(0) Games(0) BatFieldStatsCount\t5000\r"), Error);
}

} // namespace
} // namespace quillory
