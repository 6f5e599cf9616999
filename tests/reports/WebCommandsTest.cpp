#include "reports/web/WebCommands.h"

#include "model/db/Variables.h"
#include "reports/SmallSeason.h"
#include "support/Gui.h"
#include "webstyles/SupportFiles.h"
#include "webstyles/wViewer.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTest>

namespace quillory {
namespace {

using WebCommands = SmallSeason;

TEST_F(WebCommands, ThePreviewShowsThePageFollowsNoLinkAndLeavesNoFile)
{
    SupportFiles::Store(db, SupportFile::ReportTemplate,
                        "#report# <script>document.oncopy = () => { location.reload();"
                        "setTimeout(() => document.title = 'stayed', 300) }</script>");
    const RowId log = AddReport("Log", ReportKind::Player);
    StoredReports::SetType(db, log, {ReportKind::Player, 2});

    QString file;
    const WhenModal look([&](QWidget& window) {
        auto& viewer = dynamic_cast<wViewer&>(window);
        const QWidget* view = Find(viewer, "PreviewHTML").findChild<QWidget*>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.CancelLoadingPage(); }, 60'000));
        file = view->property("url").toUrl().toLocalFile();
        viewer.resize(1, 1);
        QCoreApplication::processEvents();
        EXPECT_THAT(OverlappingControls(viewer) + ClippedCaptions(viewer), IsEmpty());

        viewer.Menus()->Choose("EditSelectAll");
        viewer.Menus()->Choose("EditCopy");
        EXPECT_TRUE(
            QTest::qWaitFor([] { return QGuiApplication::clipboard()->text().contains("Cole"); }, 30'000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->property("title") == "stayed"; }, 30'000));
        EXPECT_TRUE(viewer.Menus()->Choose("FileClose"));
    });
    PreviewReport(host, Stored(log), nullptr);

    EXPECT_THAT(file, HasText(".htm"));
    EXPECT_FALSE(QFileInfo(file).dir().exists());
    EXPECT_TRUE(DatabaseGlobals::HasVariable(db, "HTML Viewer Window"));
    EXPECT_TRUE(host.saved);
}

TEST_F(WebCommands, ALinkIsPreviewedOnlyIfItLeadsToTheWeb)
{
    for (const char* text : {"file:///etc/passwd", "javascript:alert(1)", "\nhttps://example.org"})
        EXPECT_THROW(PreviewReport(host, Stored(AddReport("Link", ReportKind::Link, text)), nullptr), Error)
            << text;
}

TEST_F(WebCommands, TemplatesAreRestoredOnlyOnYes)
{
    for (const SupportFile file : kSupportFiles)
        SupportFiles::Store(db, file, "mine");

    RestoreSupportFiles(host, nullptr);
    EXPECT_EQ(SupportFiles::Text(db, SupportFile::ReportTemplate), "mine");
    EXPECT_TRUE(host.saved);

    user.answers << Answer::Action;
    RestoreSupportFiles(host, nullptr);
    for (const SupportFile file : kSupportFiles)
        EXPECT_EQ(SupportFiles::Text(db, file), SupportFiles::DefaultText(file));
    EXPECT_FALSE(host.saved);
}

} // namespace
} // namespace quillory
