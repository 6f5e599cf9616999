// These run in the real engine. A page reports back through its title.
#include "webstyles/HtmlView.h"

#include "model/Resources.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "render/ReportHtml.h"
#include "support/Test.h"
#include "toolkit/MenuBar.h"
#include "webstyles/SupportFiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace quillory {
namespace {

class HtmlViewTest : public testing::Test {
protected:
    // What `function`, the text of a script's function, returns or resolves to in the loaded page.
    QString Run(const QString& page, const QString& function)
    {
        const QString path = folder.filePath("page.html");
        const QString script = "<script>onload = async () => { try { document.title = '=' + await (" +
                               function + ")() } catch (error) { document.title = '=' + error } }</script>";
        ReplaceFile(path, (page + script).toUtf8());

        const auto view = CreateHtmlView(nullptr);
        if (!view)
            return "no engine";
        view->Widget()->resize(360, 600);
        view->Widget()->show();
        view->Load(QUrl::fromLocalFile(path));
        const auto title = [&] { return view->Widget()->property("title").toString(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return title().startsWith(u'='); }, 60'000));
        return title().mid(1);
    }

    // The default template round tables of names and figures, each with its totals.
    static QString Page(int tables)
    {
        const QList<ListFieldsClass> fields = {{.Show = true, .colWidth = "1*"},
                                               {.Alignment = Align::Right, .Show = true, .colWidth = "1*"}};
        const RecordSet records({{"Name"}, {"Figure"}},
                                {"c", "12.5%", "B", "--", "a", ".250", "e", "1,200", "d", "9", "f", "-3",
                                 "TOTALS", "a figure that is far too wide for the screen of a phone"});
        QString page = ReplaceFirst(Resources::ReportTemplate(), SupportFiles::kImportLine.toString(),
                                    Resources::MasterStyles());
        page = ReplaceFirst(page, "#report#", CreateHTML(ReportTable(fields, records)).repeated(tables));
        return ReplaceFirst(page, "#SortTableScript#",
                            "<script>" + Resources::ReportSortScript() + "</script>");
    }

    QTemporaryDir folder;
};

TEST_F(HtmlViewTest, AClickOnAHeadingSortsThatTableAndStripesItAgain)
{
    const QString result = Run(Page(2), R"(() => {
        const [first, second] = document.querySelectorAll("table.sortable");
        const each = (table, read) => Array.from(table.rows).slice(1).map(read).join(" ");
        const texts = (table, column) => each(table, (row) => row.cells[column].textContent);
        const click = (column) => {
            const heading = second.rows[0].cells[column];
            heading.click();
            return texts(second, column) + " " + getComputedStyle(heading, "::after").content;
        };
        return [click(1), click(1), click(0), each(second, (row) => row.className[0]), texts(first, 0)].join("|");
    })");
    EXPECT_THAT(result.split(u'|'),
                ElementsAre("-3 .250 9 12.5% 1,200 -- \"▲\"", "1,200 12.5% 9 .250 -3 -- \"▼\"",
                            "a B c d e f \"▲\"", "t a t a t a", "c B a e d f"));
}

TEST_F(HtmlViewTest, OnAPhoneAWideTableScrollsByItselfWithItsTotalsAligned)
{
    EXPECT_EQ(Run(Page(1), R"(() => {
        const edges = (table) => Array.from(table.rows[0].cells, (cell) => cell.getBoundingClientRect().right);
        const [rows, totals] = Array.from(document.querySelectorAll("table"), edges);
        return [rows.join() === totals.join(), rows[1] > 360, document.documentElement.scrollWidth <= 360];
    })"),
              "true,true,true");
}

TEST_F(HtmlViewTest, APageReachesNoOtherLocalFileAndOpensNoWindow)
{
    ReplaceFile(folder.filePath("secret.js"), "secret = 1");
    EXPECT_EQ(Run("<script src='secret.js'></script>", R"(async () => {
        const request = new XMLHttpRequest();
        request.open("GET", "secret.js");
        request.send();
        await new Promise((resolve) => request.onloadend = resolve);
        return [typeof secret, request.responseText.length, open("about:blank") === null];
    })"),
              "undefined,0,true");
}

// The program's windows match their menus' shortcuts before any control sees a key, the page's own included.
TEST_F(HtmlViewTest, KeysTypedIntoAPageReachIt)
{
    QWidget window;
    const MenuBar bar({MenuEntry::Menu("FileMenu", "File", {{"FileClose", "Close", "Ctrl+W"}})}, &window);
    const QString path = folder.filePath("page.html");
    ReplaceFile(path, "<input autofocus oninput='document.title = this.value'>"
                      "<script>onload = () => document.title = 'ready'</script>");
    const auto view = CreateHtmlView(&window);
    ASSERT_TRUE(view);
    view->Widget()->resize(360, 200);
    window.show();
    QApplication::setActiveWindow(&window);
    view->Load(QUrl::fromLocalFile(path));
    const auto title = [&] { return view->Widget()->property("title").toString(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return title() == "ready"; }, 60'000));

    view->Widget()->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    EXPECT_TRUE(QTest::qWaitFor([&] { return title() == "ab"; }, 60'000)) << title().toStdString();
}

} // namespace
} // namespace quillory
