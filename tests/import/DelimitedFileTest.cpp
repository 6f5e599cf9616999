#include "import/DelimitedFile.h"

#include "Fixtures.h"
#include "support/Test.h"

#include <QStringEncoder>

namespace quillory {
namespace {

QStringList LinesOf(const QByteArray& bytes)
{
    const QTemporaryDir folder;
    DelimitedFile file(FileWith(folder, bytes), u'\t');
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
}

} // namespace
} // namespace quillory
