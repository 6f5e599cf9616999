#include "platform/Files.h"
#include "shell/DynamicMenuItems.h"
#include "shell/RecentFilesMgr.h"
#include "shell/WindowMenuManager.h"
#include "shell/WindowMenuWindow.h"
#include "support/Gui.h"
#include "support/Test.h"

#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>

namespace quillory {
namespace {

QStringList Texts(const QList<DynamicMenuItem>& items)
{
    QStringList texts;
    for (const DynamicMenuItem& item : items)
        texts << item.text;
    return texts;
}

QStringList Texts(const QList<QAction*>& items)
{
    QStringList texts;
    for (const QAction* item : items)
        texts << item->text();
    return texts;
}

// What a window's Window menu shows after its last separator.
QList<QAction*> WindowEntries(WindowMenuWindow& window)
{
    QList<QAction*> entries;
    for (QAction* item : window.Menus()->Item("WindowMenu")->menu()->actions()) {
        if (item->isVisible() && item->isSeparator())
            entries.clear();
        else if (item->isVisible())
            entries << item;
    }
    return entries;
}

class RecentFiles : public testing::Test {
protected:
    RecentFiles() { RecentFilesMgr::Clear(); }

    QString Add(const QString& name)
    {
        ReplaceFile(folder.filePath(name), {});
        RecentFilesMgr::Add(folder.filePath(name));
        return CanonicalPath(folder.filePath(name));
    }

    QTemporaryDir folder;
    const QString listFile = PreferencesFolder() + "/Quillory Recent Items";
};

TEST_F(RecentFiles, KeepsTheFifteenNewestOnceEachAndDropsWhatHasVanished)
{
    for (int number = 1; number <= 16; ++number)
        Add(QString::number(number));
    EXPECT_EQ(Texts(RecentMenuItems()).join(u' '), "16 15 14 13 12 11 10 9 8 7 6 5 4 3 2");

    RecentFilesMgr::Clear();
    Add("a");
    Add("A");
    QFile::remove(Add("gone"));
    // Kept as the link, which may come to lead elsewhere.
    QFile::link(folder.filePath("a"), folder.filePath("link"));
    RecentFilesMgr::Add(folder.filePath("link"));
    // One entry, however a folder that is no link was climbed out of on the way.
    ASSERT_TRUE(QDir(folder.path()).mkpath("sub"));
    RecentFilesMgr::Add(folder.filePath("sub/../A"));
    RecentFilesMgr::Add(folder.filePath("sub/./../sub/../link"));
    EXPECT_THAT(Texts(RecentMenuItems()), ElementsAre("link", "A", "a"));
    EXPECT_EQ(RecentFilesMgr::Items().size(), 3);
}

TEST_F(RecentFiles, AreWrittenOldestFirstAndReadAsFarAsTheFileIsSound)
{
    const QString older = Add("a");
    const QString newer = Add("é");
    RecentFilesMgr::Save();
    const QByteArray bytes = ReadFile(listFile);
    const QByteArray first = QByteArray("\1a\0\0\0", 5) + char(older.size()) + older.toUtf8();
    ASSERT_TRUE(bytes.startsWith(first));

    for (qsizetype size = 0; size <= bytes.size(); ++size) {
        ReplaceFile(listFile, bytes.left(size));
        RecentFilesMgr::Load();
        const int whole = (size >= first.size()) + (size == bytes.size());
        EXPECT_EQ(RecentFilesMgr::Items(), QStringList({newer, older}).last(whole)) << size;
    }
    ReplaceFile(listFile, first + QByteArray("\0\xff\xff\xff\xff/b", 7));
    RecentFilesMgr::Load();
    EXPECT_THAT(RecentFilesMgr::Items(), ElementsAre(older));
}

TEST(WindowMenu, ListsTheOpenWindowsUnderTheirPresentTitles)
{
    WindowMenuWindow first("First", {300, 200});
    WindowMenuWindow second("Second", {300, 200});
    first.show();
    second.show();
    second.setWindowTitle("Renamed");
    ASSERT_TRUE(first.Menus()->Choose("WindowMinimize"));
    EXPECT_TRUE(first.isMinimized());
    ASSERT_THAT(Texts(WindowEntries(second)), ElementsAre("First", "Renamed"));

    WindowEntries(second).constFirst()->trigger();
    EXPECT_FALSE(first.isMinimized());
    first.close();
    EXPECT_THAT(Texts(WindowEntries(second)), ElementsAre("Renamed"));
}

TEST(WindowMenu, ZoomFillsTheScreenAndComesBackAlsoAfterAMove)
{
    WindowMenuWindow window("Window", {300, 200});
    window.setGeometry(40, 60, 500, 300);
    ASSERT_TRUE(window.Menus()->Choose("WindowZoom"));
    EXPECT_EQ(window.geometry(), window.screen()->availableGeometry().adjusted(0, 22, 0, 0));
    window.move(100, 100);
    window.Zoom();
    EXPECT_EQ(window.geometry(), QRect(40, 60, 500, 300));

    window.setFixedSize(500, 300);
    EXPECT_FALSE(window.Menus()->Choose("WindowZoom"));
}

TEST(WindowMenu, TheBestScreenHoldsMostOfTheTopEdge)
{
    const QList<QRect> screens = {{0, 0, 1000, 800}, {1000, 100, 1000, 800}};
    const std::pair<QRect, int> cases[] = {
        {{700, 200, 400, 300}, 0},  {{800, 200, 400, 300}, 1},  {{1200, 50, 400, 300}, 0},
        {{1200, 850, 400, 300}, 1}, {{2500, 200, 400, 300}, 0},
    };
    for (const auto& [window, screen] : cases)
        EXPECT_EQ(WindowMenuManager::FindBestScreen(window, screens), screen) << window.x();
}

TEST(WindowMenu, AWindowComesWhollyOntoTheScreenAsFarAsItsSmallestSizeLetsIt)
{
    const QRect screen(0, 0, 1366, 768);
    const QMargins frame(1, 20, 1, 5);
    const std::tuple<QRect, QSize, QRect> cases[] = {
        {{100, 100, 900, 600}, {850, 500}, {100, 100, 900, 600}},
        {{900, 300, 900, 600}, {850, 500}, {465, 163, 900, 600}},
        {{-200, -50, 900, 600}, {850, 500}, {1, 20, 900, 600}},
        {{0, 0, 1600, 900}, {850, 500}, {1, 20, 1364, 743}},
        {{300, 300, 1600, 900}, {1400, 800}, {1, 20, 1400, 800}},
    };
    for (const auto& [bounds, smallest, expected] : cases)
        EXPECT_EQ(WithinArea(bounds, frame, screen, smallest), expected) << bounds.x();
}

TEST(WindowMenu, ShowModalReturnsWhenTheWindowCloses)
{
    WindowMenuWindow window("Window", {300, 200});
    const WhenModal user([](QWidget& shown) { shown.close(); });
    window.ShowModal();
    EXPECT_TRUE(window.Content()->IsOpen());
}

} // namespace
} // namespace quillory
