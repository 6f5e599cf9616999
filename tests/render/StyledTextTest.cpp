#include "model/db/Variables.h"
#include "render/HTMLField.h"
#include "render/HeaderAndFooter.h"
#include "render/PageTextEditor.h"
#include "support/Test.h"
#include "support/TestHost.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

namespace quillory {
namespace {

using namespace XMLStyledText;

TEST(XMLStyledText, WritesOneElementPerRun)
{
    EXPECT_EQ(ToString({{{"A<&", {"Arial", 12, QColor(0x0A0B0C), true}}}}, "Arial"),
              R"(<StyledQuestion><SectionText Size="12" Color="0A0B0C" Bold="true" Italic="false" )"
              R"(Underline="false"><![CDATA[A<&]]></SectionText></StyledQuestion>)");
    EXPECT_EQ(ToString(StyledText::Plain(""), "Arial"), "");
}

TEST(XMLStyledText, ReadsAnyWellFormedTextAndNoOther)
{
    EXPECT_EQ(LoadStyleFromString(R"(<?xml version="1.0"?><R><X>no</X><SectionText/>)"
                                  R"(<SectionText Size="x" Color="e1">a</SectionText></R>)"),
              (StyledText{{{"a", {"", 0, QColor(0xE10000)}}}}));
    for (const char* xml :
         {"", "<R/>", "<R><SectionText>a</SectionText>", "<R><SectionText>a</SectionText></R><"})
        EXPECT_EQ(LoadStyleFromString(xml), std::nullopt) << xml;
}

TEST(PageText, SurvivesTheEditorAndTheDocument)
{
    const StyledText text = {{{"Hawks ]]> ", {"Arial", 18, Qt::red, true}},
                              {" \n\n", {"Verdana", 9, Qt::black, false, true, true}},
                              {"Spring"}}};
    HTMLField field;
    field.SetStyledText(text);
    EXPECT_EQ(field.GetStyledText(), text);

    TestHost host;
    field.insertPlainText("\x02");
    StorePageText(host.quilloryDB(), PageText::Footer, field.GetStyledText());
    EXPECT_EQ(LoadPageText(host.quilloryDB(), PageText::Footer), text);
    EXPECT_THAT(DatabaseGlobals::GetVariable(host.quilloryDB(), "Report Footer StyledText"),
                testing::Not(HasText("Arial")));
}

TEST(PageText, TheEditorStoresEachChangeOfTextOrStyle)
{
    TestHost host;
    StorePageText(host.quilloryDB(), PageText::Header, {{{"Go ", {"Arial", 11}}}});
    PageTextEditor editor(host, PageText::Header);
    editor.show();
    auto* field = editor.findChild<HTMLField*>("efHeaderST");
    auto* size = editor.findChild<QComboBox*>("Size");
    QCoreApplication::processEvents();
    EXPECT_EQ(size->currentText(), "11");
    EXPECT_TRUE(host.saved);

    editor.findChild<QToolButton*>("Bold")->click();
    QTest::keyClicks(field, "Hawks");
    field->selectAll();
    QTest::keyClick(size, Qt::Key_Up);
    EXPECT_FALSE(host.saved);
    EXPECT_EQ(LoadPageText(host.quilloryDB(), PageText::Header),
              (StyledText{{{"Go ", {"Arial", 36}}, {"Hawks", {"Arial", 36, Qt::black, true}}}}));
}

TEST(HtmlSubset, MakesPlainText)
{
    const std::pair<QString, QString> cases[] = {
        {"<P>One</p><h1>Top</h1>", "\rOne\r\rTop\r"},
        {"<ul><li>A<li>B</ul>", "\r\r   • A\r   • B\r"},
        {"a\rb   c<br>d<br/>e\n", "ab c\rde\n"},
        {"&LT;b&gt; &eacute;&EACUTE;&nbsp;&amp;lt;&amp;deg;", "<b> é&EACUTE;\u00A0&lt;&deg;"},
        {"<img alt=Logo><image>", "[IMAGE: Logo][IMAGE]"},
        {"<title>Home</title>Hi<u>!</u> 1 < 2", "Hi! 1 < 2"},
        {"a<title>never closed", "a"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(RenderHtmlSubset(html, 12).text, text);
}

TEST(HtmlSubset, RecordsARangePerElement)
{
    const RenderedHtml page = RenderHtmlSubset(
        R"(<body text=#FFFFFF><b>a<b>b</b>c</b><font size=-2 FACE="Times New">d</font><img src=e.gif></body>)",
        12);
    EXPECT_THAT(page.bolds, ElementsAre(HtmlRange{0, 2}, HtmlRange{1, 3}));
    EXPECT_THAT(page.sizes, ElementsAre(HtmlRange{3, 4, "10"}));
    EXPECT_THAT(page.fonts, ElementsAre(HtmlRange{3, 4, "Times"}));
    EXPECT_THAT(page.links, ElementsAre(HtmlRange{4, 11, "e.gif"}));
    EXPECT_EQ(page.textColor, Qt::white);
}

TEST(HTMLField, LaterStylesWin)
{
    HTMLField field;
    QSignalSpy titles(&field, &HTMLField::GotTitle);
    field.Render("<title>A &amp; B</title><br>\n<h2><small>a</small></h2><font color=#FF0000><i>b</i><a "
                 "href=x>c</a></font>");
    EXPECT_EQ(titles.value(0).value(0), "A & B");

    const QList<StyleRun> runs = field.GetStyledText().runs;
    EXPECT_TRUE(runs.contains(StyleRun{"a", {.size = 10, .bold = true}}));
    EXPECT_TRUE(runs.contains(StyleRun{"b", {.color = Qt::red, .italic = true}}));
    EXPECT_TRUE(runs.contains(StyleRun{"c", {.color = Qt::blue, .underline = true}}));
}

TEST(HTMLField, FollowsTheLinkThatTheInsertionPointEnters)
{
    HTMLField field;
    field.show();
    QSignalSpy clicks(&field, &HTMLField::LinkClicked);
    const QString filler = QString("<br>").repeated(100);
    field.Render("<a href=out>01</a>23<a href=#END>45</a>" + filler + "<a name=end>End</a>" + filler);
    EXPECT_EQ(clicks.size(), 0);

    const auto moveTo = [&](int position) {
        QTextCursor cursor = field.textCursor();
        cursor.setPosition(position);
        field.setTextCursor(cursor);
    };
    for (const int position : {2, 3, 5})
        moveTo(position);
    EXPECT_THAT(clicks, ElementsAre(QVariantList{"out"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return field.cursorForPosition({5, 5}).block().text() == "End"; }));
}

} // namespace
} // namespace quillory
