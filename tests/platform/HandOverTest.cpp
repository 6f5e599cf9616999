#include "platform/HandOver.h"

#include "support/Test.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <future>

namespace quillory {
namespace {

using namespace std::chrono_literals;

// The hand-over waits for its answer, so the other start runs in a thread while this one serves.
template <typename Work>
auto InOtherStart(Work work)
{
    auto result = std::async(std::launch::async, work);
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.wait_for(0s) == std::future_status::ready; }, 20000));
    return result.get();
}

bool Arrived(const QSignalSpy& received)
{
    return QTest::qWaitFor([&] { return !received.isEmpty(); }, 5000);
}

QByteArray Framed(QByteArrayView payload, quint32 length)
{
    QByteArray header(4, '\0');
    qToBigEndian(length, header.data());
    return "quillory-open/1\n" + header + payload.toByteArray();
}

QByteArray Framed(QByteArrayView payload)
{
    return Framed(payload, quint32(payload.size()));
}

// A peer that sends the bytes and reads what comes back until the program closes the connection or the time
// is up. Returns the answer and whether the connection was closed.
std::pair<QByteArray, bool> Peer(const QString& name, const QByteArray& bytes, int waitMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(2000))
        return {"not connected", false};
    socket.write(bytes);
    socket.waitForBytesWritten(2000);
    QByteArray answer;
    QDeadlineTimer deadline(waitMs);
    while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(int(deadline.remainingTime()));
        answer += socket.readAll();
    }
    return {answer + socket.readAll(), socket.state() != QLocalSocket::ConnectedState};
}

// A socket of the program's own at `name`, or -1.
int BoundSocket(const QString& name)
{
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    std::copy(path.begin(), path.end(), address.sun_path);
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
        return descriptor;
    close(descriptor);
    return -1;
}

// What a program that was killed leaves behind: a socket file that nothing listens on.
void LeaveStaleSocket(const QString& name)
{
    const int descriptor = BoundSocket(name);
    ASSERT_NE(descriptor, -1);
    close(descriptor);
}

class HandOverTest : public testing::Test {
protected:
    HandOverTest() { EXPECT_TRUE(server.Listen(name)); }

    QTemporaryDir folder;
    const QString name = folder.filePath("quillory");
    HandOverServer server;
    QSignalSpy received{&server, &HandOverServer::Received};
};

// Made absolute, but not tidied: after a folder that is a link, ".." is not where the text alone says.
TEST_F(HandOverTest, AStartHandsOverItsFilesAsAbsolutePathsOtherwiseAsGiven)
{
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QStringList files = {"second.qlx", "/teams/../teams/first.qlx", "sub folder/Ühler.qlx"};
    const HandOverResult result = InOtherStart([&] { return HandOver(name, files); });
    QDir::setCurrent(current);

    EXPECT_EQ(result, HandOverResult::Delivered);
    ASSERT_TRUE(Arrived(received));
    const QString here = QDir(folder.path()).absolutePath();
    EXPECT_THAT(
        received.takeFirst().constFirst().toStringList(),
        ElementsAre(here + "/second.qlx", "/teams/../teams/first.qlx", here + "/sub folder/Ühler.qlx"));

    // Without files it only asks for the window.
    EXPECT_EQ(InOtherStart([&] { return HandOver(name, {}); }), HandOverResult::Delivered);
    ASSERT_TRUE(Arrived(received));
    EXPECT_THAT(received.takeFirst().constFirst().toStringList(), IsEmpty());
}

TEST_F(HandOverTest, WhatIsNotAWellFormedMessageIsIgnored)
{
    const struct {
        const char* what;
        QByteArray bytes;
        std::optional<QStringList> files; // none: no answer and nothing received
    } cases[] = {
        {"another protocol", "GET / HTTP/1.0\r\n\r\n", std::nullopt},
        {"a length beyond the limit", Framed("/a.qlx", 0x7fffffff), std::nullopt},
        {"a path without its end", Framed(QByteArrayView("/a.qlx\0/b.qlx", 13)), std::nullopt},
        {"more than the length says", Framed(QByteArrayView("/a.qlx\0", 7), 3) + "trailing", std::nullopt},
        {"more after the message", Framed(QByteArrayView("/a.qlx\0", 7)) + "x", std::nullopt},
        {"paths that are not absolute",
         Framed(QByteArrayView("a.qlx\0\0:/b.qlx\0/c/../d.qlx\0~/e.qlx\0", 35)), QStringList{"/c/../d.qlx"}},
    };
    for (const auto& sent : cases) {
        const auto [answer, closed] = InOtherStart([&] { return Peer(name, sent.bytes, 2000); });
        EXPECT_TRUE(closed) << sent.what;
        EXPECT_EQ(answer, sent.files ? "ok" : "") << sent.what;
        if (sent.files) {
            ASSERT_TRUE(Arrived(received)) << sent.what;
            EXPECT_EQ(received.takeFirst().constFirst().toStringList(), *sent.files) << sent.what;
        }
        QTest::qWait(20);
        EXPECT_THAT(received, IsEmpty()) << sent.what;
    }
    EXPECT_EQ(InOtherStart([&] { return HandOver(name, {"/a.qlx"}); }), HandOverResult::Delivered);
}

TEST_F(HandOverTest, APeerThatNeverFinishesIsDroppedWhileOthersAreServed)
{
    server.SetPatience(500);
    auto slow = std::async(std::launch::async, [&] { return Peer(name, Framed("/a.qlx").first(10), 20000); });
    EXPECT_EQ(InOtherStart([&] { return HandOver(name, {"/b.qlx"}); }), HandOverResult::Delivered);

    QElapsedTimer waited;
    waited.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.wait_for(0s) == std::future_status::ready; }, 20000));
    EXPECT_LT(waited.elapsed(), 5000);
    const auto [answer, closed] = slow.get();
    EXPECT_EQ(answer, "");
    EXPECT_TRUE(closed);
    ASSERT_EQ(received.size(), 1);
    EXPECT_THAT(received.constFirst().constFirst().toStringList(), ElementsAre("/b.qlx"));
}

// A start that got no answer in time opens its files itself, so a program that was busy until then must not.
TEST_F(HandOverTest, FilesOfAStartThatGaveUpWaitingAreNotOpenedToo)
{
    // The program does not serve while this thread waits, as if it were in a long loop.
    EXPECT_EQ(HandOver(name, {"/late.qlx"}, 300), HandOverResult::NoAnswer);
    QTest::qWait(200);
    EXPECT_THAT(received, IsEmpty());

    EXPECT_EQ(InOtherStart([&] { return HandOver(name, {"/a.qlx"}); }), HandOverResult::Delivered);
    ASSERT_TRUE(Arrived(received));
    EXPECT_THAT(received.takeFirst().constFirst().toStringList(), ElementsAre("/a.qlx"));
}

// A program that ends between the answer and taking the files would lose them: the start that heard the
// answer has gone.
TEST_F(HandOverTest, TheAnswerGoesOnlyOnceTheFilesHaveBeenTaken)
{
    auto start = std::async(std::launch::async, [&] { return HandOver(name, {"/a.qlx"}); });
    bool answeredEarly = true;
    QObject::connect(&server, &HandOverServer::Received, [&] {
        QThread::msleep(300);
        answeredEarly = start.wait_for(0s) == std::future_status::ready;
    });
    ASSERT_TRUE(Arrived(received));
    EXPECT_FALSE(answeredEarly);
    EXPECT_EQ(InOtherStart([&] { return start.get(); }), HandOverResult::Delivered);
}

// The program closes this start's connection unanswered, yet it runs: the start must not take its name.
TEST_F(HandOverTest, AStartDroppedAmongTooManyLeavesTheNameToTheProgram)
{
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int peer = 0; peer < 8; ++peer) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(name);
        ASSERT_TRUE(idle.back()->waitForConnected(2000));
    }
    QTest::qWait(100);
    EXPECT_TRUE(InOtherStart([&] {
        HandOverServer start;
        return !HandOverOrListen(start, name, {"/a.qlx"}, 1000) && !start.IsListening();
    }));
    idle.clear();
    QTest::qWait(100);
    EXPECT_EQ(InOtherStart([&] { return HandOver(name, {"/b.qlx"}); }), HandOverResult::Delivered);
    ASSERT_TRUE(Arrived(received));
    EXPECT_THAT(received.takeFirst().constFirst().toStringList(), ElementsAre("/b.qlx"));
}

TEST_F(HandOverTest, TheSocketIsTheUsersAlone)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_TRUE(QFileInfo(name).permissions() & QFile::WriteOwner);
    EXPECT_FALSE(QFileInfo(name).permissions() & others);

    // A program that answers keeps its name.
    HandOverServer another;
    EXPECT_FALSE(another.Listen(name));
    EXPECT_EQ(InOtherStart([&] { return HandOver(name, {"/a.qlx"}); }), HandOverResult::Delivered);
}

TEST(HandOver, TheNameOfAKilledProgramIsTakenOver)
{
    const QTemporaryDir folder;
    const QString name = folder.filePath("quillory");
    LeaveStaleSocket(name);
    ASSERT_TRUE(QFileInfo::exists(name));
    EXPECT_EQ(HandOver(name, {"/a.qlx"}), HandOverResult::NoProgram);

    // A start that finds it goes on as the program, and the next start hands over to it.
    HandOverServer first;
    const QSignalSpy received(&first, &HandOverServer::Received);
    EXPECT_FALSE(HandOverOrListen(first, name, {"/a.qlx"}));
    EXPECT_TRUE(first.IsListening());
    EXPECT_TRUE(InOtherStart([&] {
        HandOverServer second;
        return HandOverOrListen(second, name, {"/b.qlx"}) && !second.IsListening();
    }));
    ASSERT_TRUE(Arrived(received));
    EXPECT_THAT(received.constFirst().constFirst().toStringList(), ElementsAre("/b.qlx"));
}

// A start waits for its answer while the program that took the connection is killed, or ends without taking
// the files: it goes on as the program, and the next start hands over to it. One whose program is merely busy
// leaves the name to it.
TEST(HandOver, AStartWhoseProgramGoesAwayWhileItWaitsListensInItsPlace)
{
    const struct {
        const char* what;
        bool goesAway;
        bool removesName;
    } cases[] = {
        {"killed", true, false},
        {"ended", true, true},
        {"busy", false, false},
    };
    for (const auto& program : cases) {
        const QTemporaryDir folder;
        const QString name = folder.filePath("quillory");
        // A program that takes connections but serves none, as one in a long loop.
        const int listening = BoundSocket(name);
        ASSERT_EQ(listen(listening, 8), 0);
        auto goesAway = std::async(std::launch::async, [&] {
            const int peer = accept(listening, nullptr, nullptr);
            QThread::msleep(300);
            // As the kernel ends a killed program, the socket that listens goes before the connection that it
            // took, which it opened later; the start must not find the program still there when it looks
            // again.
            if (program.goesAway) {
                close(listening);
                if (program.removesName)
                    QFile::remove(name);
                close(peer);
            }
            return peer;
        });

        HandOverServer start;
        const QSignalSpy received(&start, &HandOverServer::Received);
        EXPECT_FALSE(HandOverOrListen(start, name, {"/a.qlx"}, 1000)) << program.what;
        const int peer = goesAway.get();
        EXPECT_EQ(start.IsListening(), program.goesAway) << program.what;
        if (program.goesAway) {
            EXPECT_TRUE(InOtherStart([&] {
                HandOverServer next;
                return HandOverOrListen(next, name, {"/b.qlx"}) && !next.IsListening();
            })) << program.what;
            ASSERT_TRUE(Arrived(received)) << program.what;
            EXPECT_THAT(received.constFirst().constFirst().toStringList(), ElementsAre("/b.qlx"));
        } else {
            close(peer);
            close(listening);
        }
    }
}

// A listen takes the name even from a program that answers on it, so only the start that holds the lock
// may look and then listen.
TEST(HandOver, AStartThatCannotTakeTheLockNeverListens)
{
    const QTemporaryDir folder;
    const QString name = folder.filePath("quillory");
    QLockFile lock(name + ".lock");
    ASSERT_TRUE(lock.tryLock(0));

    HandOverServer alone;
    EXPECT_FALSE(HandOverOrListen(alone, name, {"/a.qlx"}, 200));
    EXPECT_FALSE(alone.IsListening());
    EXPECT_FALSE(QFileInfo::exists(name));

    // A program that listens still gets the files.
    HandOverServer running;
    ASSERT_TRUE(running.Listen(name));
    const QSignalSpy received(&running, &HandOverServer::Received);
    EXPECT_TRUE(InOtherStart([&] {
        HandOverServer second;
        return HandOverOrListen(second, name, {"/b.qlx"}, 200) && !second.IsListening();
    }));
    ASSERT_TRUE(Arrived(received));
    EXPECT_THAT(received.constFirst().constFirst().toStringList(), ElementsAre("/b.qlx"));
}

TEST(HandOver, EachPreferencesFolderHasANameOfItsOwn)
{
    const QTemporaryDir one;
    const QTemporaryDir other;
    const QString name = HandOverName(one.path());
    EXPECT_TRUE(name.startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u'/'));
    EXPECT_EQ(HandOverName(one.path() + "/"), name);
    EXPECT_EQ(HandOverName(one.path() + "/../" + QFileInfo(one.path()).fileName()), name);
    EXPECT_NE(HandOverName(other.path()), name);
}

} // namespace
} // namespace quillory
