#include "webstyles/CSSengine.h"

#include "model/Resources.h"
#include "support/Test.h"

namespace quillory {
namespace {

// A line per rule: name|property=value|...
QStringList Rules(const CSSengine& sheet)
{
    QStringList rules;
    for (const StyleClass& style : sheet.styles()) {
        QString rule = style.name;
        for (const StyleDeclaration& declaration : style.declarations)
            rule += u'|' + declaration.property + u'=' + declaration.value;
        rules << rule;
    }
    return rules;
}

TEST(CSSengine, ReadsRulesAsABrowserDoesAndWritesWhatReadsBackTheSame)
{
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {"no rule here", {}},
        {"a{}b { }", {"a", "b"}},
        {"a:hover { color : red }", {"a:hover|color=red"}},
        {"a { x: 1;; y: 2; x: 3; z }", {"a|x=1|y=2|x=3|z="}},
        {"td\r\na { border:\t1px\nsolid   #000; }", {"td a|border=1px solid #000"}},
        {"a { x: url(http://h/it's;/*.png); y: 2 }", {"a|x=url(http://h/it's;/*.png)|y=2"}},
        {R"(a { content: "};  \"{"; y: f(1;2) })", {R"(a|content="};  \"{"|y=f(1;2))"}},
        {"/* { ; ' */ a { /* x: 0; } */ x: 1; /* end */ }", {"a|x=1"}},
        {"@import 'b.css'; a { x: 1 } @media print { a { x: 2 } } b { x: 3 }", {"a|x=1", "b|x=3"}},
        {"a { x: 1 } b { x: 2", {"a|x=1"}},
        {"} a { x: 1 } /* open", {"a|x=1"}},
    };
    for (const auto& [text, rules] : cases) {
        const CSSengine sheet(text);
        EXPECT_EQ(Rules(sheet), rules) << text;
        EXPECT_EQ(CSSengine(sheet.SaveStylesToString()).styles(), sheet.styles()) << text;
    }
}

TEST(CSSengine, WritesEditsAndKeepsWhatIsNoPlainRule)
{
    CSSengine sheet("@import  'b.css';\n/* Our club */ /* Gone */ i { x: 1 }\n"
                    "/* Links */ a { /* why */ x: 1; y: 2; /* end */ }\n@media print {\n  a { x: 2 }\n}");
    sheet.DeleteStyle(0);
    sheet.ChangePropertyValue(0, 0, "9");
    sheet.DeleteProperty(0, 1);
    sheet.AddStyle("b");
    sheet.AddProperty(1, "z", "3");

    EXPECT_EQ(sheet.SaveStylesToString(), "@import  'b.css';\n/* Our club */\n"
                                          "/* Links */\na {\n\t/* why */\n\tx: 9;\n\t/* end */\n}\n"
                                          "/*  */\nb {\n\tz: 3;\n}\n"
                                          "@media print {\n  a { x: 2 }\n}\n");
    sheet.LoadStylesFromText("");
    EXPECT_EQ(sheet.SaveStylesToString(), "");
}

TEST(CSSengine, LooksUpTheLastDeclarationOfTheFirstRuleThatHasIt)
{
    const CSSengine sheet(".oddrow { x: 0 } .oddrow { COLOR: 1; color: 2 } .oddRow { color: 3 }");
    EXPECT_EQ(sheet.ReturnStyleValue(".oddRow", "Color"), "2");
    EXPECT_EQ(sheet.ReturnStyleValue(".oddRow", "y"), "");
    EXPECT_EQ(sheet.ReturnStyleValue(".title", "x"), "");
}

TEST(CSSengine, AColourIsOneTokenOfItsValue)
{
    EXPECT_EQ(CSSengine::HtmlHexToColor("1px solid #1a2B3c"), QColor(0x1a, 0x2b, 0x3c));
    EXPECT_EQ(CSSengine::HtmlHexToColor("#FFF"), QColor(Qt::white));
    EXPECT_FALSE(CSSengine::HtmlHexToColor("url(#shadow)").isValid());
    EXPECT_EQ(CSSengine::ReplaceColor("1px #000 solid", QColor(255, 10, 0)), "1px #FF0A00 solid");
}

TEST(CSSengine, TheDefaultSheetSurvivesTheEditorAndHoldsWhatPrintingReads)
{
    const CSSengine sheet(Resources::MasterStyles());
    EXPECT_EQ(sheet.SaveStylesToString(), Resources::MasterStyles());
    for (const char* style : {".evenrow", ".oddRow", ".tableheadings"})
        EXPECT_TRUE(CSSengine::HtmlHexToColor(sheet.ReturnStyleValue(style, "background-color")).isValid());
    EXPECT_EQ(sheet.ReturnStyleValue(".title", "font-size"), "18pt");
}

} // namespace
} // namespace quillory
