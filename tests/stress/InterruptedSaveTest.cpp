#include "platform/Files.h"
#include "stress/SampleSeason.h"
#include "stress/Settings.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace quillory {
namespace {

class InterruptedSave : public testing::Test {
protected:
    InterruptedSave()
    {
        document->Save(folder.filePath("Old.qlx"));
        oldBytes = ReadFile(folder.filePath("Old.qlx"));
        oldContents = Fingerprint(document->quilloryDB());
        document->quilloryDB().Execute("UPDATE Stats SET Runs = Runs + 1000");
        newContents = Fingerprint(document->quilloryDB());
    }

    pid_t StartSave(const QString& file)
    {
        const pid_t process = fork();
        if (process == 0) {
            [&]() noexcept { document->Save(file); }();
            _exit(0);
        }
        if (process < 0)
            throw std::runtime_error("No process could be started");
        return process;
    }

    static QStringList Strays(const QString& folder)
    {
        return QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden);
    }

    ScriptedUser user;
    QTemporaryDir folder;
    std::unique_ptr<Document> document = SampleSeason(Sport::baseball, 40, Setting("QUILLORY_GAMES", 20));
    QByteArray oldBytes;
    size_t oldContents = 0;
    size_t newContents = 0;
};

TEST_F(InterruptedSave, AKillLeavesTheOldDocumentOrTheNew)
{
    const QString file = folder.filePath("Team.qlx");
    QElapsedTimer clock;
    clock.start();
    waitpid(StartSave(file), nullptr, 0);
    const double microseconds = static_cast<double>(clock.nsecsElapsed()) / 1000;

    QRandomGenerator random(Seed());
    int old = 0;
    int halfWritten = 0;
    const int kills = Setting("QUILLORY_KILLS", 3);
    for (int killed = 0; killed < kills;) {
        ReplaceFile(file, oldBytes);
        const pid_t saver = StartSave(file);
        QThread::usleep(static_cast<unsigned long>(random.bounded(microseconds * 1.1)));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);

        const size_t found = Fingerprint(Document::Open(file)->quilloryDB());
        if (status == 0) { // it was quicker, and does not count
            ASSERT_EQ(found, newContents);
            continue;
        }
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        ASSERT_THAT(found, testing::AnyOf(oldContents, newContents));
        ++killed;
        old += found == oldContents;
        // What a killed save leaves is taken over by the next, which is the ReplaceFile above.
        const QStringList strays = Strays(folder.path());
        ASSERT_LE(strays.size(), 1) << strays.join(' ').toStdString();
        for (const QString& stray : strays)
            halfWritten += QFileInfo(folder.filePath(stray)).size() > 0;
    }
    document->Save(file);
    EXPECT_THAT(Strays(folder.path()), IsEmpty());
    std::cout << kills << " kills: " << old << " left the old document (" << halfWritten
              << " of them while the new one was being written) and " << kills - old << " the new one\n";
}

// The disk is left with no room at all, then with a little more each time, until the document fits.
TEST_F(InterruptedSave, AFullDiskIsReportedAndLeavesTheOldDocument)
{
    const QString disk = qEnvironmentVariable("QUILLORY_SMALL_DISK");
    if (disk.isEmpty())
        GTEST_SKIP() << "It takes a file system that may be filled; scripts/stress mounts one.";
    const QString file = ChildPath(disk, "Team.qlx");
    ReplaceFile(file, oldBytes);
    QFile ballast(ChildPath(disk, "Ballast"));
    ASSERT_TRUE(ballast.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    ballast.write(QByteArray(QStorageInfo(disk).bytesAvailable(), 'x'));

    int refusals = 0;
    for (;; ++refusals) {
        try {
            document->Save(file);
            break;
        } catch (const FileError& error) {
            EXPECT_THAT(error.Reason(), HasText("full"));
        }
        ASSERT_TRUE(ReadFile(file) == oldBytes);
        ASSERT_THAT(Strays(disk), IsEmpty());
        ASSERT_EQ(Fingerprint(document->quilloryDB()), newContents);
        ASSERT_TRUE(ballast.resize(ballast.size() - oldBytes.size() / 50));
    }
    EXPECT_GT(refusals, 0);
    EXPECT_EQ(Fingerprint(Document::Open(file)->quilloryDB()), newContents);
    std::cout << refusals << " saves were refused before there was room\n";
}

} // namespace
} // namespace quillory
