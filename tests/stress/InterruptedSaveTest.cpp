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

#include <poll.h>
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

// Another program that opens the document again and again, while saves follow one another in one program or
// in two, finds it whole each time: the old document or the new, never a mixture or a part.
TEST_F(InterruptedSave, EveryOpenDuringSavesFindsTheOldDocumentOrTheNew)
{
    const QString file = folder.filePath("Team.qlx");
    const int saves = Setting("QUILLORY_SAVES", 12);
    Database& db = document->quilloryDB();
    // Saves the old and the new document in turn, the old first or second. Only the new one is in memory. A
    // save that is refused while the other program saves is tried again.
    const auto saveInTurn = [&](bool startWithOld) noexcept {
        for (int save = 0; save < saves; ++save) {
            const bool old = (save % 2 == 0) == startWithOld;
            if (old)
                db.Execute("UPDATE Stats SET Runs = Runs - 1000");
            for (;;) {
                try {
                    document->Save(file);
                    break;
                } catch (const FileError& error) {
                    if (!error.Reason().contains("another program"))
                        return false;
                    QThread::usleep(500);
                }
            }
            if (old)
                db.Execute("UPDATE Stats SET Runs = Runs + 1000");
        }
        return true;
    };
    enum Found { Whole = 0, Broken = 1, Nothing = 2 };

    for (const int programs : {1, 2}) {
        SCOPED_TRACE(programs);
        ReplaceFile(file, oldBytes);
        int stop[2] = {};
        ASSERT_EQ(::pipe(stop), 0);
        const pid_t reader = fork();
        if (reader == 0) {
            ::close(stop[1]);
            int opens = 0;
            for (pollfd ended{.fd = stop[0], .events = POLLIN, .revents = 0}; ::poll(&ended, 1, 0) == 0;
                 ++opens) {
                try {
                    const size_t found = Fingerprint(Document::Open(file)->quilloryDB());
                    if (found != oldContents && found != newContents)
                        _exit(Broken);
                } catch (const Error& error) {
                    std::cerr << error.what() << '\n';
                    _exit(Broken);
                }
            }
            _exit(opens > 1 ? Whole : Nothing);
        }
        ASSERT_GT(reader, 0);
        ::close(stop[0]);

        if (programs == 1) {
            EXPECT_TRUE(saveInTurn(false));
        } else {
            const pid_t other = fork();
            if (other == 0)
                _exit(saveInTurn(true) ? 0 : 1);
            EXPECT_TRUE(saveInTurn(false));
            int status = 0;
            ASSERT_EQ(waitpid(other, &status, 0), other);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        ::close(stop[1]);
        int status = 0;
        ASSERT_EQ(waitpid(reader, &status, 0), reader);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), Whole);
        EXPECT_THAT(Strays(folder.path()), IsEmpty());
    }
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
