#include "platform/Files.h"

#include "platform/Database.h"
#include "support/SpecialFiles.h"
#include "support/Test.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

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

// A link leads where opening it leads, also when its text climbs out of a folder that is itself a link: the
// file there is replaced, and a namesake that a reading of the text alone would pick is left alone.
TEST(Files, ReplacingThroughALinkWritesTheFileThatOpeningItReads)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("docs") && QDir(folder.path()).mkpath("elsewhere/deep"));
    ASSERT_TRUE(QFile::link(folder.filePath("elsewhere/deep"), folder.filePath("docs/sub")));
    const struct {
        const char* linkText; // in docs/, as the link holds it
        const char* leadsTo;
    } cases[] = {
        {"b.qlx", "docs/b.qlx"},
        {"sub/../b.qlx", "elsewhere/b.qlx"},
        {"sub/../deep/b.qlx", "elsewhere/deep/b.qlx"},
        {"chain.qlx", "elsewhere/b.qlx"}, // a link to the second case's link
    };
    ASSERT_TRUE(QFile::link("sub/../b.qlx", folder.filePath("docs/chain.qlx")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linkText);
        for (const char* file : {"docs/b.qlx", "elsewhere/b.qlx", "elsewhere/deep/b.qlx"})
            ReplaceFile(folder.filePath(file), file);
        const QString link = folder.filePath("docs/a.qlx");
        QFile::remove(link);
        ASSERT_EQ(::symlink(c.linkText, QFile::encodeName(link).constData()), 0);
        ASSERT_EQ(ReadFile(link), c.leadsTo);

        ReplaceFile(link, "new");

        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(ReadFile(link), "new");
        for (const char* file : {"docs/b.qlx", "elsewhere/b.qlx", "elsewhere/deep/b.qlx"}) {
            if (std::string_view(file) != c.leadsTo) {
                EXPECT_EQ(ReadFile(folder.filePath(file)), file);
            }
        }
    }
}

// As the kernel rules for opening through links: in a folder that everyone may write but only the owner of an
// entry may remove, a third user's link could lead anywhere that this user may write.
TEST(Files, AStrangersLinkInASharedFolderIsNotFollowed)
{
    const QTemporaryDir mine;
    const QString target = mine.filePath("Totals.html");
    const struct {
        const char* folder;
        mode_t mode;
        uid_t owner;
        bool strangersLink;
        bool followed;
    } cases[] = {
        {"shared, like the one for temporary files", 01777, 0, true, false},
        {"shared, the link my own", 01777, 0, false, true},
        {"shared, the link its owner's", 01777, kStranger, true, true},
        {"not sticky", 0777, 0, true, true},
        {"sticky, but only its group may write", 01775, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        ReplaceFile(target, "mine");
        const QTemporaryDir shared;
        const QByteArray folder = QFile::encodeName(shared.path());
        ASSERT_EQ(::chmod(folder.constData(), 01777), 0);
        const QString link = shared.filePath("Totals.html");
        if (!c.strangersLink)
            ASSERT_TRUE(QFile::link(target, link));
        else if (!LinkAsStranger(target, link))
            GTEST_SKIP() << "only the superuser can leave another user's link";
        ASSERT_EQ(::chown(folder.constData(), c.owner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chmod(folder.constData(), c.mode), 0);
        const QString myLink = mine.filePath("Through.html"); // the rule holds for every link on the way
        QFile::remove(myLink);
        ASSERT_TRUE(QFile::link(link, myLink));

        for (const QString& path : {link, myLink}) {
            if (c.followed) {
                EXPECT_NO_THROW(ReplaceFile(path, "new")) << path;
                EXPECT_EQ(ReadFile(target), "new");
                continue;
            }
            try {
                ReplaceFile(path, "new");
                ADD_FAILURE() << "written through " << path;
            } catch (const FileError& error) {
                EXPECT_THAT(error.Reason(), HasText("another user's link")) << path;
            }
            EXPECT_EQ(ReadFile(target), "mine");
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            EXPECT_THAT(QDir(shared.path())
                            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                        ElementsAre("Totals.html"));
        }
    }
}

// Whichever way a path climbs out of a linked folder or ends in a link, it names the file that opening it
// reads, a replacement writes that file, and the file is the same before and after.
TEST(Files, APathNamesTheFileThatOpeningItReadsAlsoBeforeItExists)
{
    const QTemporaryDir folder;
    const QDir root(folder.path());
    ASSERT_TRUE(root.mkpath("real/sub") && root.mkpath("top"));
    ASSERT_TRUE(QFile::link(folder.filePath("real/sub"), folder.filePath("top/lnk")));
    ASSERT_TRUE(QFile::link("lnk/../new.qlx", folder.filePath("top/dangling.qlx")));
    ReplaceFile(folder.filePath("real/team.qlx"), "Alpha");
    ReplaceFile(folder.filePath("top/team.qlx"), "Beta");
    const struct {
        const char* path;
        const char* file;
        const char* kept = nullptr; // when it is not the path itself
    } cases[] = {
        {"top/lnk/../team.qlx", "real/team.qlx"},
        {"top/lnk/../missing.qlx", "real/missing.qlx"},
        {"top/lnk/./../team.qlx", "real/team.qlx", "top/lnk/../team.qlx"},
        {"./top//lnk/.././team.qlx", "real/team.qlx", "top/lnk/../team.qlx"},
        {"top/dangling.qlx", "real/new.qlx"},
        {"top/../top/lnk/../../top/team.qlx", "top/team.qlx", "top/lnk/../../top/team.qlx"},
        {"real/sub/../team.qlx", "real/team.qlx", "real/team.qlx"},
        {"real/sub/.././sub/../../top/lnk/../team.qlx", "real/team.qlx", "top/lnk/../team.qlx"},
        {"top/lnk/../sub/../team.qlx", "real/team.qlx", "top/lnk/../team.qlx"},
        {"top/lnk/../../real/sub/../team.qlx", "real/team.qlx", "top/lnk/../../real/team.qlx"},
    };
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    for (const auto& c : cases) {
        for (const QString& path : {QString(c.path), folder.filePath(c.path)}) {
            SCOPED_TRACE(path.toStdString());
            const QString file = QDir(CanonicalPath(folder.path())).filePath(c.file);
            EXPECT_EQ(UntidiedAbsolutePath(path), folder.filePath(c.kept ? c.kept : c.path));
            EXPECT_EQ(CanonicalPath(path), file);
            ReplaceFile(path, c.path);
            EXPECT_EQ(ReadFile(file), c.path);
            EXPECT_EQ(CanonicalPath(path), file);
        }
    }
    QDir::setCurrent(current);
    EXPECT_EQ(ReadFile(folder.filePath("top/team.qlx")), "top/../top/lnk/../../top/team.qlx");
    EXPECT_EQ(ReadFile(folder.filePath("real/team.qlx")), "top/lnk/../../real/sub/../team.qlx");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("top/missing.qlx")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("top/new.qlx")));
}

// Root saving in a folder that everyone may write: a link that another user plants at the name while the
// document is being written must not hand the file to that user, nor give it that user's mode.
TEST(Files, TheOwnerAndModeComeFromTheFileAsItWasWhenTheSaveBegan)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can leave another user's link";
    const QTemporaryDir elsewhere;
    const QString strangers = elsewhere.filePath("Theirs.qlx");
    ReplaceFile(strangers, "theirs");
    ASSERT_EQ(::chown(QFile::encodeName(strangers).constData(), kStranger, kStranger), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(strangers).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0755), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const struct {
        const char* before;
        bool existed;
        mode_t mode;
    } cases[] = {
        {"my file of mode 0640", true, 0640},
        {"no file", false, 0666 & ~mask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const QTemporaryDir shared;
        ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
        const QString file = shared.filePath("Team.qlx");
        const QByteArray path = QFile::encodeName(file);
        if (c.existed) {
            ReplaceFile(file, "mine");
            ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        }

        ReplacementFile replacement(file);
        replacement.Write("new");
        QFile::remove(file);
        ASSERT_TRUE(LinkAsStranger(strangers, file));
        replacement.Commit();

        struct stat replaced {};
        ASSERT_EQ(::lstat(path.constData(), &replaced), 0);
        EXPECT_TRUE(S_ISREG(replaced.st_mode));
        EXPECT_EQ(replaced.st_uid, 0u);
        EXPECT_EQ(replaced.st_mode & 07777, c.mode);
        EXPECT_EQ(ReadFile(file), "new");
        EXPECT_EQ(ReadFile(strangers), "theirs");
    }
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

// What the kernel would not open for too many links is not replaced either: a link of the chain would become
// the file, and the chain would lead nowhere.
TEST(Files, AChainOfLinksThatTheKernelGivesUpOnIsLeftAsItIs)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QFile::link("loop-b", folder.filePath("loop-a")) &&
                QFile::link("loop-a", folder.filePath("loop-b")));
    ReplaceFile(folder.filePath("end"), "end");
    QString next = "end";
    for (int link = 1; link <= 41; ++link) {
        const QString name = u"chain-%1"_qs.arg(link);
        ASSERT_TRUE(QFile::link(next, folder.filePath(name)));
        next = name;
    }
    for (const char* path : {"loop-a", "chain-41"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(ReplaceFile(folder.filePath(path), "new"), FileError);
        for (const char* link : {"loop-a", "loop-b", "chain-1", "chain-40", "chain-41"})
            EXPECT_TRUE(QFileInfo(folder.filePath(link)).isSymLink()) << link;
        EXPECT_EQ(ReadFile(folder.filePath("chain-40")), "end");
    }
}

// A path that leads to no file says why, as the kernel gives it, where "no such file" would mislead.
TEST(Files, WhatLeadsToNoFileIsRefusedWithItsReason)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QFile::link("loop-b", folder.filePath("loop-a")) &&
                QFile::link("loop-a", folder.filePath("loop-b")));
    ReplaceFile(folder.filePath("file"), "text");
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {"missing", "There is no such file."},
        {"file/missing", "There is no such file."},
        {"loop-a", qt_error_string(ELOOP)},
        {QString(256, u'n'), qt_error_string(ENAMETOOLONG)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            RefuseMissingOrSpecialFile(folder.filePath(c.path));
            ADD_FAILURE() << "not refused";
        } catch (const FileError& error) {
            EXPECT_EQ(error.Reason(), c.reason);
        }
    }
}

QStringList Entries(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(Files, ReplacingKeepsTheFilesOwnModeBits)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("file");
    for (const mode_t mode : {0444, 0640, 02750, 0604}) {
        if ((mode & S_IWUSR) == 0 && ::geteuid() != 0)
            continue; // only the superuser may write over it
        ReplaceFile(file, "old");
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);

        ReplaceFile(file, "new");

        struct stat replaced {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &replaced), 0);
        EXPECT_EQ(replaced.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadFile(file), "new");
    }
}

// A process that is killed leaves its half-written file, which the next replacement of the target takes over.
TEST(Files, KilledReplacementsLeaveOneFileThatTheNextRemoves)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("Team.qlx");
    ReplaceFile(file, "old");
    for (int killed = 0; killed < 2; ++killed) {
        const pid_t process = fork();
        if (process == 0) {
            auto* abandoned = new ReplacementFile(file);
            abandoned->Write("half");
            ::_exit(0); // as if killed: nothing is cleaned up
        }
        ASSERT_GT(process, 0);
        ::waitpid(process, nullptr, 0);
        ASSERT_EQ(Entries(folder).size(), 2) << Entries(folder).join(' ');
    }

    ReplaceFile(file, "new");
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_THAT(Entries(folder), ElementsAre("Team.qlx"));
}

TEST(Files, AReplacementStillBeingWrittenIsNotTakenOver)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("Team.qlx");
    {
        ReplacementFile first(file);
        first.Write("first");
        EXPECT_THROW(ReplaceFile(file, "second"), FileError);
        first.Commit();
    }
    EXPECT_EQ(ReadFile(file), "first");
    ReplaceFile(file, "third");
    EXPECT_EQ(ReadFile(file), "third");
    EXPECT_THAT(Entries(folder), ElementsAre("Team.qlx"));
}

// What bears the scratch name without being this user's leftover is neither removed nor in the way.
TEST(Files, AForeignFileOfTheScratchNameIsLeftAlone)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("Team.qlx");
    const QString scratch = folder.filePath(".quillory-Team.qlx");
    ReplaceFile(file, "old");
    ASSERT_TRUE(QDir(folder.path()).mkdir(".quillory-Team.qlx"));
    ReplaceFile(file, "new");
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_TRUE(QFileInfo(scratch).isDir());
    EXPECT_THAT(Entries(folder), ElementsAre("Team.qlx"));

    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can leave a file of another user's";
    ASSERT_TRUE(QDir(scratch).removeRecursively());
    ReplaceFile(scratch, "another user's, which nobody else may read");
    const QByteArray path = QFile::encodeName(scratch);
    ASSERT_EQ(::chmod(path.constData(), 0600), 0);
    ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
    ReplaceFile(file, "newer");
    EXPECT_EQ(ReadFile(file), "newer");
    EXPECT_EQ(ReadFile(scratch), "another user's, which nobody else may read");
}

// The mask for the modes of new files belongs to the whole process, and another thread may create one at any
// moment, also while a replacement takes a scratch name of its own.
TEST(Files, AReplacementLeavesTheMaskForNewFilesAlone)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("Team.qlx");
    ASSERT_TRUE(QDir(folder.path()).mkdir(".quillory-Team.qlx"));
    const mode_t mask = ::umask(022);
    ::umask(mask);

    std::atomic<bool> done = false;
    std::atomic<int> unmasked = 0;
    std::thread other([&] {
        const QByteArray path = QFile::encodeName(folder.filePath("other"));
        while (!done) {
            const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            struct stat created {};
            if (descriptor >= 0 && ::fstat(descriptor, &created) == 0 &&
                (created.st_mode & 0777) != (0666 & ~mask))
                ++unmasked;
            ::close(descriptor);
            ::unlink(path.constData());
        }
    });
    constexpr int kReplacements = 2000;
    for (int replaced = 0; replaced < kReplacements && unmasked == 0; ++replaced)
        ReplaceFile(file, "new", Sync::Later);
    done = true;
    other.join();
    EXPECT_EQ(unmasked, 0);
    EXPECT_EQ(ReadFile(file), "new");
}

// A save by one member of a group leaves the file to the group, so that the others can still save it.
TEST(Files, ReplacingKeepsTheFilesOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    const QTemporaryDir folder;
    const QString file = folder.filePath("Team.qlx");
    const QByteArray path = QFile::encodeName(file);
    ReplaceFile(file, "old");
    ASSERT_EQ(::chmod(path.constData(), 02664), 0);
    ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
    ReplaceFile(file, "new");
    struct stat replaced {};
    ASSERT_EQ(::stat(path.constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_uid, 65534u);
    EXPECT_EQ(replaced.st_gid, 65534u);
    EXPECT_EQ(replaced.st_mode & 07777, 02664u);
}

TEST(Files, ANameNearTheLongestAllowedCanBeReplaced)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QString(250, u'n'));
    ReplaceFile(file, "old");
    ReplaceFile(file, "new");
    EXPECT_EQ(ReadFile(file), "new");
}

TEST(Files, ANameFromOutsideIsOneComponent)
{
    for (const QString& name : {u""_qs, u"."_qs, u".."_qs, u"a/../b"_qs, u"a\0b"_qs})
        EXPECT_THROW(ChildPath("/site", name), FileError) << name;
    EXPECT_EQ(ChildPath("/site", ".. a"), "/site/.. a");
}

} // namespace
} // namespace quillory
