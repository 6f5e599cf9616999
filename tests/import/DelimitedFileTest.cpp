#include "import/DelimitedFile.h"

#include "Fixtures.h"
#include "support/Test.h"

#include <QStringEncoder>

namespace quillory {
namespace {

QStringList LinesOf(const QByteArray& bytes, QChar delimiter = u'\t')
{
    const QTemporaryDir folder;
    DelimitedFile file(FileWith(folder, bytes), delimiter);
    QStringList lines;
    while (const std::optional<Line> line = file.ReadLine())
        lines << Joined(*line);
    return lines;
}

TEST(DelimitedFile, QuotesHoldAFieldTogetherOnlyBetweenCommas)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a,,b,", "a||b|"},
        {" a , b", " a | b"},
        {R"("Lee, Jr.",7)", "Lee, Jr.|7"},
        {R"(7,"5'10"", he says","")", R"(7|5'10", he says|)"},
        {R"(5'10",6'1")", R"(5'10"|6'1")"},
        {R"("Big" Al,"Lee")", R"("Big" Al|Lee)"},
        {R"("Al "Big" Lee, Jr.",7)", R"(Al "Big" Lee, Jr.|7)"},
        {R"("open,7)", R"("open|7)"},
        {R"(")", R"(")"},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(Joined(SplitLine(QString(line), u',')), fields) << line;
    EXPECT_EQ(Joined(SplitLine(u"\"a\tb\"\tc,d", u'\t')), "\"a|b\"|c,d");
}

TEST(DelimitedFile, AQuotedFieldBetweenCommasMayHoldLineEnds)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"\"a\nb\",1\nc,2\n", {"a\nb|1", "c|2"}},
        {"\"a\rb\",1\rc,2", {"a\rb|1", "c|2"}},
        {"\"a\r\nb\",1\r\nc,2\r\n", {"a\r\nb|1", "c|2"}},
        {"\"a\n\n\nb\"", {"a\n\n\nb"}},
        {"x,\"1\n\"\"2\"\",\n3\"\ny,4", {"x|1\n\"2\",\n3", "y|4"}},
        {"\"a\nb\",\"c\nd\"\ne,f", {"a\nb|c\nd", "e|f"}},
        // A quote that does not close as it should holds nothing together but leaves the quotes after it.
        {"\"open,7\nAnn,8\n", {"\"open|7", "Ann|8"}},
        {"\"a\nb\" c,d\n\"e\nf\"", {"\"a", "b\" c|d", "e\nf"}},
    };
    for (const auto& [bytes, lines] : cases)
        EXPECT_EQ(LinesOf(bytes, u','), lines) << bytes;
    EXPECT_THAT(LinesOf("\"a\nb\"\t1"), ElementsAre("\"a", "b\"|1"));
}

TEST(DelimitedFile, AStrayQuoteLeavesOnlyItsOwnLineStandingAlone)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"\"Broken,Smith,1\nBob,Young,2\n\"Ann\",\"Lee\",4\n",
         {"\"Broken|Smith|1", "Bob|Young|2", "Ann|Lee|4"}},
        {"\"Broken,1\r\"Two\r\nLines\",2\rCy,3\r\n\"Di\nDunn\"",
         {"\"Broken|1", "Two\r\nLines|2", "Cy|3", "Di\nDunn"}},
        {"a,\"b\nc\"d,e\n\"f\n\",g", {"a|\"b", "c\"d|e", "f\n|g"}},
        {"\"Ann\nMarie\",Lee,\"Broken\nBob,2", {"Ann\nMarie|Lee|\"Broken", "Bob|2"}},
        {"\"Al \"Big\" Lee\nJr.\",7\n\"Al \"Big\" Lee, Jr.\",8",
         {"\"Al \"Big\" Lee", "Jr.\"|7", "Al \"Big\" Lee, Jr.|8"}},
        {"\"a\n\"\"b\"\"\",c\n\"\"\"d\ne", {"a\n\"b\"|c", "\"\"\"d", "e"}},
        {"a,1\n\"Broken", {"a|1", "\"Broken"}},
    };
    for (const auto& [bytes, lines] : cases)
        EXPECT_EQ(LinesOf(bytes, u','), lines) << bytes;
}

TEST(DelimitedFile, AStrayQuoteAmongAHundredThousandLinesCostsOnlyItself)
{
    QByteArray bytes;
    QStringList records;
    for (int record = 0; record < 99'900; ++record) {
        const QByteArray number = QByteArray::number(record);
        if (record == 49'950) {
            bytes += "\"Broken,Smith," + number + '\n';
            records << "\"Broken|Smith|" + number;
        } else if (record % 1000 == 0) {
            bytes += "\"Ann\r\nMarie\",Lee," + number + "\r\n";
            records << "Ann\r\nMarie|Lee|" + number;
        } else {
            bytes += "Bob,Young," + number + '\n';
            records << "Bob|Young|" + number;
        }
    }
    const QTemporaryDir folder;
    DelimitedFile file(FileWith(folder, bytes), u',');
    QStringList read;
    while (const std::optional<Line> line = file.ReadLine())
        read << Joined(*line);
    EXPECT_EQ(read.size(), records.size());
    EXPECT_TRUE(read == records);
    EXPECT_EQ(file.LineNumber(), 100'000);
}

TEST(DelimitedFile, AQuoteLooksForItsCloseNoFartherThanACellCanReach)
{
    // The longest cell a spreadsheet writes, in characters of four bytes, on lines of their own.
    const QString cell = u"\U0001F600\n"_qs.repeated(32'767 / 2);
    const QByteArray lines = QByteArray("Bob,Young,5'9\n").repeated(150'000);
    const std::pair<QByteArray, QStringList> cases[] = {
        {"\"" + cell.toUtf8() + "\",1\nCy,2", {cell + "|1", "Cy|2"}},
        {"\"Broken,Smith,1\n" + lines + "Bob,Young,6'1\"\n", QStringList{"\"Broken|Smith|1"} +
                                                                 QStringList(150'000, "Bob|Young|5'9") +
                                                                 QStringList{"Bob|Young|6'1\""}},
    };
    for (const auto& [bytes, records] : cases)
        EXPECT_TRUE(LinesOf(bytes, u',') == records) << bytes.first(20).data();
}

TEST(DelimitedFile, CountsTheLinesOfTheFile)
{
    const std::pair<const char*, std::vector<qsizetype>> cases[] = {
        {"a\n\nb\r\nc\rd\n", {1, 3, 4, 5}},
        {"\r\n\r\na\r\n", {3}},
        {"\"x\ny\",1\r\n\"p\r\n\r\nq\"\nz", {1, 3, 6}},
        {"\"x\ny\rz\nw", {1, 2, 3, 4}},
    };
    for (const auto& [bytes, numbers] : cases) {
        const QTemporaryDir folder;
        DelimitedFile file(FileWith(folder, bytes), u',');
        std::vector<qsizetype> read;
        while (file.ReadLine())
            read.push_back(file.LineNumber());
        EXPECT_EQ(read, numbers) << bytes;
    }
}

TEST(DelimitedFile, ReadsEveryLineEndAndEncodingAlike)
{
    const QString text = u"Peña\t€\rO’Neil\t2\r\n\n\nlast"_qs;
    const auto encoded = [&](QStringEncoder::Encoding encoding) {
        return QByteArray(QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)(text));
    };
    for (const QByteArray& bytes : {text.toUtf8(), encoded(QStringEncoder::Utf8),
                                    encoded(QStringEncoder::Utf16LE), encoded(QStringEncoder::Utf16BE),
                                    QByteArray("Pe\xf1"
                                               "a\t\x80\nO\x92Neil\t2\nlast\n"),
                                    // a mark that the bytes after it belie loses none of them
                                    QByteArray("\xef\xbb\xbfPe\xf1"
                                               "a\t\x80\nO\x92Neil\t2\nlast\n")})
        EXPECT_THAT(LinesOf(bytes), ElementsAre("Peña|€", "O’Neil|2", "last")) << bytes.toHex().data();
    EXPECT_THAT(LinesOf({}), IsEmpty());
}

// Bytes of Windows-1252 may happen to be UTF-8 in one record ("Ã©" is the UTF-8 of "é"), and the one that
// shows otherwise may come last, after many reads of the file.
TEST(DelimitedFile, AFileIsReadInOneEncodingFromItsFirstRecordOn)
{
    const QByteArray filler = QByteArray("a\tb\n").repeated(50'000);
    for (const QByteArray& bytes : {QByteArray("\xc3\xa9\tx\n" + filler +
                                               "Pe\xf1"
                                               "a\n"),
                                    QByteArray("Pe\xf1"
                                               "a\n" +
                                               filler + "\xc3\xa9\tx\n")}) {
        const QStringList lines = LinesOf(bytes);
        EXPECT_EQ(lines.first(), bytes.startsWith('P') ? u"Peña"_qs : u"Ã©|x"_qs);
        EXPECT_EQ(lines.last(), bytes.startsWith('P') ? u"Ã©|x"_qs : u"Peña"_qs);
    }

    // A preview reads only the first record, and reads it as the import will.
    const QTemporaryDir folder;
    DelimitedFile preview(FileWith(folder, "\xc3\xa9\n" + filler + "\x80\n"), u'\t');
    EXPECT_EQ(Joined(preview.ReadLine().value()), u"Ã©"_qs);
}

TEST(DelimitedFile, NothingIsCutWhereOneReadEndsAndTheNextBegins)
{
    const QString line = u"a⚾😀é"_qs.repeated(40'000);
    const QString text = line + "\r\n" + line;
    const QByteArray utf16 = QStringEncoder(QStringEncoder::Utf16, QStringEncoder::Flag::WriteBom)(text);
    for (const QByteArray& bytes : {text.toUtf8(), utf16})
        EXPECT_TRUE(LinesOf(bytes) == QStringList(2, line));
    EXPECT_TRUE(LinesOf('"' + text.toUtf8() + "\",x\ny", u',') == QStringList({text + "|x", "y"}));
}

} // namespace
} // namespace quillory
