#include "app/App.h"
#include "ftp/FtpServer.h"
#include "mainwindow/wMainWin.h"
#include "model/db/Variables.h"
#include "platform/Files.h"
#include "reports/ExchangeText.h"
#include "reports/StoredReports.h"
#include "shell/DialogUser.h"
#include "stress/RandomInput.h"
#include "stress/SampleSeason.h"
#include "stress/Settings.h"
#include "support/PdfPrinter.h"
#include "support/Rows.h"
#include "support/Test.h"

#include <QDir>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include <array>
#include <iostream>
#include <map>

namespace quillory {
namespace {

using namespace DatabaseGlobals;

// The real dialogs, except those that lead out of one folder or to the desktop.
class ConfinedUser : public DialogUser {
public:
    explicit ConfinedUser(App& app) : DialogUser([&app] { app.RequestQuit(); }) {}

    QTemporaryDir folder;
    std::map<QString, int> messages;
    int saves = 0;

    Answer Ask(const Question& question, QObject* parent) override
    {
        const QString text = (question.message + u' ' + question.explanation).simplified();
        EXPECT_FALSE(text.contains(u"encountered a problem") || text.startsWith(u"ERROR: Problem in"))
            << text;
        ++messages[text.left(130)];
        return DialogUser::Ask(question, parent);
    }

    std::optional<FileChoice> ChooseFile(const FileRequest& request, QObject*) override
    {
        if (m_random.bounded(5) == 0)
            return std::nullopt;
        const QDir files(folder.path());
        if (request.kind == FileRequest::Kind::Folder) {
            files.mkpath("Site");
            return FileChoice{files.filePath("Site")};
        }

        const int filter = m_random.bounded(std::max(static_cast<int>(request.filters.size()), 1));
        const QString extension = request.filters.value(filter).extensions.value(0);
        if (request.kind == FileRequest::Kind::Save)
            return FileChoice{files.filePath("Saved" + extension), filter};

        // Now and then a file of the wrong kind.
        const QStringList names =
            files.entryList({m_random.bounded(8) == 0 ? "*" : u'*' + extension}, QDir::Files);
        return FileChoice{files.filePath(names.isEmpty() ? "Missing" : Pick(m_random, names)), filter};
    }

    std::unique_ptr<Progress> ShowProgress(const QString& caption, int maximum, QObject* parent) override
    {
        saves += caption.startsWith(u"Saving File");
        return DialogUser::ShowProgress(caption, maximum, parent);
    }

    bool OpenUrl(const QUrl&) override { return true; }

private:
    QRandomGenerator m_random{Seed()};
};

struct Seen {
    qint64 changes = 0;
    size_t contents = 0;
    int saves = 0;
};

class RandomCommands : public testing::TestWithParam<Sport> {
protected:
    RandomCommands()
    {
        // Nothing listens there, and only this machine's own addresses go round a proxy.
        QNetworkProxy::setApplicationProxy({QNetworkProxy::Socks5Proxy, "127.0.0.1", 1});

        const std::unique_ptr<Document> season = SampleSeason(GetParam(), 6, 4);
        Database& db = season->quilloryDB();
        SetVariable(db, "FTP Server Name", server.Host());
        SetVariableInt(db, "FTP Server Port", server.Port());
        SetVariable(db, "FTP Login User Name", server.User());
        SetVariable(db, "FTP Login Password", server.Password());
        season->Save(user.folder.filePath("Team.qlx"));
        m_season = ReadFile(user.folder.filePath("Team.qlx"));

        ReplaceFile(user.folder.filePath("Reports.txt"),
                    ExchangeText::Write(db, {StoredReports::Load(db)[0].ID}).toUtf8());
        ReplaceFile(user.folder.filePath("Players.txt"),
                    "First\tLast\tJersey\nAnn\tAbel\t7\nBo\t\"B, Jr.\"\n");
        ReplaceFile(user.folder.filePath("Games.csv"), "GameNo,GameDate,Opponent\n9,3/4/2024,Bees\nx,,\n");
    }

    ~RandomCommands() override { QNetworkProxy::setApplicationProxy(QNetworkProxy::DefaultProxy); }

    // Keeps the steps on a season of this sport, and off a heap of empty windows.
    void KeepOneSeasonOpen()
    {
        const QList<wMainWin*> windows = app.Windows();
        if (windows.size() > 2 || (!windows.isEmpty() && windows[0]->sport().Id() != GetParam())) {
            windows.last()->SetSaved(true);
            windows.last()->close();
        } else if (windows.isEmpty()) {
            ReplaceFile(user.folder.filePath("Team.qlx"), m_season);
            app.OpenDocument(user.folder.filePath("Team.qlx"));
        }
    }

    // A change that leaves the window "saved" would be lost without a question when it closes.
    void CheckNothingIsLost(wMainWin& window)
    {
        Database& db = window.quilloryDB();
        EXPECT_FALSE(db.InTransaction());
        const Seen before = window.property("seen").value<Seen>();
        const qint64 changes = db.QueryValue("SELECT total_changes()").Id();
        if (changes == before.changes)
            return;

        const Seen now = {changes, Fingerprint(db), user.saves};
        if (before.changes != 0 && now.contents != before.contents && now.saves == before.saves) {
            EXPECT_FALSE(window.Saved()) << "The document has changed and its window does not know";
        }
        EXPECT_THAT(Rows(db, "SELECT ID FROM Stats WHERE PlayerID NOT IN (SELECT ID FROM Players) "
                             "OR GameID NOT IN (SELECT ID FROM Games)"),
                    IsEmpty());
        window.setProperty("seen", QVariant::fromValue(now));
        if (changes % 4 != 0) // or all further changes would hide behind this one
            window.SetSaved(true);
    }

    FtpServer server{FtpServer::Kind::Pyftpdlib};
    PdfPrinter printer;
    App app;
    ConfinedUser user{app};

private:
    QByteArray m_season;
};

TEST_P(RandomCommands, NeverBringTheProgramDown)
{
    RandomInput input(Seed() * 10 + static_cast<int>(GetParam()));
    input.WhenIdle = [this] {
        for (wMainWin* window : app.Windows())
            CheckNothingIsLost(*window);
        KeepOneSeasonOpen();
    };
    input.Run(Setting("QUILLORY_STEPS", 200));

    for (const QFileInfo& file : QDir(user.folder.path()).entryInfoList({"*.qlx"}))
        EXPECT_NO_THROW(Document::Read(file.filePath())) << file.fileName();
    for (const auto& [text, count] : user.messages)
        std::cout << count << " x " << text << '\n';
}

std::string SportName(const testing::TestParamInfo<Sport>& run)
{
    return std::array{"baseball", "basketball", "soccer"}[run.index];
}

INSTANTIATE_TEST_SUITE_P(EachSport, RandomCommands, testing::ValuesIn(kSports), SportName);

} // namespace
} // namespace quillory
