#include "platform/Files.h"

#include "platform/Database.h"
#include "support/SpecialFiles.h"
#include "support/Test.h"

#include <QDir>
#include <QTemporaryDir>

namespace quillory {
namespace {

TEST(Files, ReplacingFollowsALinkAndKeepsTheMode)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("file");
    const QString link = folder.filePath("link");
    ReplaceFile(file, "old");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const auto mode = QFile::permissions(file);
    QFile::link(file, link);

    ReplaceFile(link, "new");

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(QFile::permissions(file), mode);
    EXPECT_EQ(CanonicalPath(link), CanonicalPath(file));
}

TEST(Files, AnAbandonedReplacementLeavesNoTrace)
{
    const QTemporaryDir folder;
    ReplaceFile(folder.filePath("file"), "old");
    ReplacementFile(folder.filePath("file")).Write("half");

    EXPECT_EQ(ReadFile(folder.filePath("file")), "old");
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("file"));
    EXPECT_THROW(ReplaceFile(folder.filePath("missing/file"), "new"), FileError);
}

TEST(Files, NothingButARegularFileIsOpened)
{
    const QTemporaryDir folder;
    ReplaceFile(folder.filePath("file"), "text");
    QFile::link(folder.filePath("file"), folder.filePath("link"));
    for (const char* name : {"file", "link", "missing"})
        EXPECT_FALSE(IsSpecialFile(folder.filePath(name))) << name;

    Database db;
    for (const QString& path : SpecialFiles(folder)) {
        EXPECT_TRUE(IsSpecialFile(path)) << path;
        EXPECT_THROW(ReadFile(path), FileError) << path;
        EXPECT_THROW(Attachment(db, "disk", path, {}, Attachment::Access::Read), FileError) << path;
    }
}

TEST(Files, ANameFromOutsideIsOneComponent)
{
    for (const QString& name : {u""_qs, u"."_qs, u".."_qs, u"a/../b"_qs, u"a\0b"_qs})
        EXPECT_THROW(ChildPath("/site", name), FileError) << name;
    EXPECT_EQ(ChildPath("/site", ".. a"), "/site/.. a");
}

} // namespace
} // namespace quillory
