#include "platform/Text.h"

#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "support/Test.h"

namespace quillory {
namespace {

TEST(Numbers, PatternsRoundAsOnPaper)
{
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0.25, "#.000", ".250"},
        {0, "#.000", ".000"},
        {5.0 / 16, "#.000", ".313"},
        {23.0 / 80, "#.000", ".288"},
        {0.9996, "#.000", "1.000"},
        {0.0004, "#.000", ".000"},
        {0.0005, "#.000", ".001"},
        {3.375, "#0.00", "3.38"},
        {0, "#0", "0"},
        {0.5, "#0", "1"},
        {-2.5, "#0", "-3"},
        {-0.04, "#0.0", "0.0"},
        {7, "+#0", "+7"},
        {7, "000", "007"},
        {0.125, "#0.0%", "12.5%"},
        {0, "#0.0%", "0.0%"},
        {25, "#.###", "25"},
        {33.33333, "#.###\\%", "33.333%"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {12, "#0 \\#", "12 #"},
        {-3, "#0;(#0);\\-", "(3)"},
        {0, "#0;(#0);\\-", "-"},
        {-1234.5, "-#.########e+", "-1.2345e+3"},
        {0.00999999999999, "-#.########e+", "1e-2"},
        {0, "-#.########e+", "0e+0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
}

TEST(Numbers, TheLeadingNumberIsRead)
{
    const struct {
        QString text;
        double value;
        bool numeric;
    } cases[] = {{"12", 12, true},       {" -1.5 ", -1.5, true}, {".250", 0.25, true}, {"+5.", 5, true},
                 {"1.2e+3", 1200, true}, {"1:7", 1, false},      {"2e", 2, false},     {"12.5%", 12.5, false},
                 {"", 0, false},         {"--", 0, false},       {".", 0, false},      {"nan", 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text;
    }
    EXPECT_EQ(LeadingInt(u"9e99"), std::numeric_limits<int>::max());
}

TEST(Text, ReplacingIgnoresCaseAndHtmlIsEscaped)
{
    EXPECT_EQ(ReplaceAll("#IDX# #idx#", "#idx#", "7"), "7 7");
    EXPECT_EQ(ReplaceFirst("#IDX# #idx#", "#idx#", "7"), "7 #idx#");
    EXPECT_EQ(ReplaceLineEndings("a\r\nb\nc\r", "\r"), "a\rb\rc\r");
    EXPECT_EQ(EscapeHtml("<a b='&\"'>"), "&lt;a b=&#39;&amp;&quot;&#39;&gt;");
}

TEST(Text, LongWordsGetPlacesToBreakAndShortOnesStayWhole)
{
    const QChar zwsp(0x200B);
    EXPECT_EQ(WithBreaksInLongWords("a short text", 5), "a short text");
    EXPECT_EQ(WithBreaksInLongWords("abcdefghij klmno", 5), QString("abcde") + zwsp + "fghij klmno");
    // Nothing comes between a letter and its accent, or between the halves of a character.
    EXPECT_EQ(WithBreaksInLongWords(QString("abcde\u0301f"), 5), QString("abcde\u0301") + zwsp + "f");
    EXPECT_EQ(WithBreaksInLongWords(QString("abcd\U0001F600f"), 5), QString("abcd\U0001F600") + zwsp + "f");
}

TEST(Dates, CarryOverAndSurviveTheirStoredForms)
{
    EXPECT_EQ(CarriedDate(2005, 2, 31), QDate(2005, 3, 3));
    EXPECT_EQ(CarriedDate(2005, 13, 0), QDate(2005, 12, 31));
    EXPECT_EQ(FromSqlDate("1912-10-08 14:00:00"), QDate(1912, 10, 8));
    EXPECT_FALSE(FromSqlDate("1912/10/08").isValid());
    EXPECT_EQ(TotalSeconds(QDate(1904, 1, 2).startOfDay()), 86400);
    EXPECT_EQ(FromTotalSeconds(86400 * 366.0).date(), QDate(1905, 1, 1));
    EXPECT_EQ(AbbreviatedDate(QDate(2005, 12, 31)), "Sat, Dec 31, 2005");
}

} // namespace
} // namespace quillory
