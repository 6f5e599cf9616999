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
        // Quotes that do not close as they should hold nothing together, here and from there on.
        {"\"open,7\nAnn,8\n", {"\"open|7", "Ann|8"}},
        {"\"a\nb\" c,d\n\"e\nf\"", {"\"a", "b\" c|d", "\"e", "f\""}},
    };
    for (const auto& [bytes, lines] : cases)
        EXPECT_EQ(LinesOf(bytes, u','), lines) << bytes;
    EXPECT_THAT(LinesOf("\"a\nb\"\t1"), ElementsAre("\"a", "b\"|1"));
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
                                               "a\t\x80\nO\x92Neil\t2\nlast\n")})
        EXPECT_THAT(LinesOf(bytes), ElementsAre("Peña|€", "O’Neil|2", "last")) << bytes.toHex().data();
    EXPECT_THAT(LinesOf({}), IsEmpty());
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
