#include "Fixtures.h"
#include "import/ImportFile.h"
#include "import/wImportWizard.h"
#include "model/Document.h"
#include "shell/wTakeAction.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/SpecialFiles.h"
#include "support/Test.h"
#include "support/TestHost.h"

#include <QSignalSpy>

namespace quillory {
namespace {

void PressNext(QWidget& wizard, int times = 3)
{
    while (times-- > 0)
        Find<BevelButton>(wizard, "bNext").click();
}

class ImportWizard : public testing::Test {
protected:
    ImportWizard()
    {
        db.Execute("INSERT INTO Players (ID, First) VALUES (40, 'Own')");
        db.Execute("INSERT INTO Games (ID, Opponent) VALUES (12, 'Cats')");
        db.Execute("INSERT INTO Stats (PlayerID, GameID, Runs) VALUES (40, 12, 9)");

        otherDb.Execute("INSERT INTO Players (ID, First, Last) VALUES (5, 'Ann', ?), (40, 'Bob', 'True')",
                        "a\tb\rc");
        otherDb.Execute("INSERT INTO Games (ID, Opponent) VALUES (3, 'Owls'), (8, 'Bees')");
        otherDb.Execute("INSERT INTO Stats (PlayerID, GameID, Runs, Batted, IP) "
                        "VALUES (40, 3, 1, 'False', 0), (5, 8, 2, 1, 17 / 3.0)");
    }

    QString OtherFile()
    {
        other.document->Save(other.theFile());
        return other.theFile();
    }

    QStringList Season()
    {
        return Rows(
            db, "SELECT PlayerID, First, GameID, Opponent, Runs FROM Stats "
                "JOIN Players ON Players.ID = PlayerID JOIN Games ON Games.ID = GameID ORDER BY Stats.ID");
    }

    ScriptedUser user;
    TestHost host;
    TestHost other;
    Database& db = host.quilloryDB();
    Database& otherDb = other.quilloryDB();
};

TEST_F(ImportWizard, AddsAnotherDocumentBehindThisOnesOwn)
{
    const QString file = OtherFile();
    const QByteArray before = ReadFile(file);
    wImportWizard wizard(host, nullptr, false);
    ASSERT_TRUE(wizard.Import3File(file));
    ShowActive(wizard);

    QStringList steps;
    for (const char* button : {"bNext", "bNext", "bPrev", "bNext", "bNext"}) {
        steps << Find<Label>(wizard, "stTitle").text() + u'|' + Find<BevelButton>(wizard, "bNext").text() +
                     (Find(wizard, "bPrev").isEnabled() ? "|Prev" : "");
        Find<BevelButton>(wizard, button).click();
    }
    EXPECT_THAT(steps, ElementsAre("Player Data|Next", "Game Data|Next|Prev", "Statistics Data|Import|Prev",
                                   "Game Data|Next|Prev", "Statistics Data|Import|Prev"));

    EXPECT_FALSE(wizard.isVisible());
    EXPECT_FALSE(host.saved);
    EXPECT_THAT(Season(), ElementsAre("40|Own|12|Cats|9", "42|Bob|13|Owls|1", "41|Ann|14|Bees|2"));
    EXPECT_THAT(Rows(db, "SELECT Last FROM Players WHERE ID > 40"), ElementsAre("a\tb\rc", "True"));
    EXPECT_THAT(Rows(db, "SELECT Batted, IP = 17 / 3.0 FROM Stats WHERE PlayerID > 40 ORDER BY ID"),
                ElementsAre("0|0", "1|1"));
    EXPECT_EQ(ReadFile(file), before);
}

TEST_F(ImportWizard, ErasesOnlyIfEverythingGoesIn)
{
    wImportWizard wizard(host, nullptr, true);
    const QSignalSpy refreshed(&wizard, &wImportWizard::Imported);
    ASSERT_TRUE(wizard.Import3File(OtherFile()));
    ShowActive(wizard);

    Listbox& mapping = *Find<ccImport>(wizard, "cclImpStats").lbImport;
    mapping.SetCell(0, 2, {});
    PressNext(wizard);
    EXPECT_THAT(user.messages, ElementsAre("Error occurred: NOT NULL constraint failed: Stats.PlayerID"));
    EXPECT_THAT(Season(), ElementsAre("40|Own|12|Cats|9"));
    EXPECT_EQ(refreshed.size(), 1);
    EXPECT_TRUE(wizard.isVisible());

    mapping.SetCell(0, 2, "PlayerID");
    PressNext(wizard, 1);
    EXPECT_THAT(Season(), ElementsAre("40|Bob|3|Owls|1", "5|Ann|8|Bees|2"));
    EXPECT_THAT(Rows(db, "SELECT COUNT(*) FROM Stats"), ElementsAre("2"));
}

TEST_F(ImportWizard, RefusesWhatIsNoWholeDocument)
{
    wImportWizard wizard(host, nullptr, false);
    const QByteArray whole = ReadFile(OtherFile());
    EXPECT_FALSE(wizard.Import3File(host.folder.filePath("missing")));
    for (const QByteArray& bytes : {QByteArray(), OlderDocument(), whole.first(whole.size() / 2)})
        EXPECT_FALSE(wizard.Import3File(FileWith(host.folder, bytes)));
    EXPECT_THAT(user.messages, IsEmpty());

    otherDb.Execute("DELETE FROM Players WHERE ID = 5");
    EXPECT_FALSE(wizard.Import3File(OtherFile()));
    otherDb.Execute("DELETE FROM Stats");
    EXPECT_FALSE(wizard.Import3File(OtherFile()));
    EXPECT_THAT(user.messages, ElementsAre("ERROR: Problem in ImportFile function."));
}

TEST_F(ImportWizard, BringsInAnOlderDocument)
{
    wImportWizard wizard(host, nullptr, false);
    ASSERT_TRUE(wizard.ImportFileData(FileWith(host.folder, OlderDocument())));
    PressNext(wizard);

    EXPECT_THAT(Season(),
                ElementsAre("40|Own|12|Cats|9", "42|Ann|13|Owls|2", "42|Ann|14|Bees|1", "43|Bob|13|Owls|0"));
    EXPECT_THAT(Rows(db, "SELECT Last, Jersey, Height FROM Players WHERE ID IN (41, 42)"),
                ElementsAre("Falsetto||", "Peña\tLee|00|5.10"));
    EXPECT_THAT(
        Rows(db, "SELECT Batted, Pitched, BatOrder, IP, SO, Wins, SacrificeFly FROM Stats WHERE ID > 1"),
        ElementsAre("1|0|1|0|0|0|0", "1|1|3|5.666666|6|1|0", "0|1|2|7|8|0|0"));
}

TEST_F(ImportWizard, RefusesAnOlderDocumentWhoseStatisticsCannotBePlaced)
{
    const std::pair<const char*, const char*> damages[] = {
        {"(2) ID\t3", "(2) ID\t7"},
        {"Games NRows\t2", "Games NRows\t1"},
        {"Team Roster NElements\t2", "Team Roster NElements\t2000000000"},
        {"Games NRows\t2", "Games NRows\t2000000000"},
        {"Games NCols\t9", "Games NCols\t2000000000"},
        {"(2) Games NElements\t0", "(2) Games NElements\t900"},
        {"BatFieldStatsCount\t19", "BatFieldStatsCount\t2147483647"},
    };
    wImportWizard wizard(host, nullptr, false);
    for (const auto& [from, to] : damages) {
        EXPECT_FALSE(wizard.ImportFileData(FileWith(host.folder, OlderDocument().replace(from, to)))) << to;
        EXPECT_THAT(std::exchange(user.messages, {}),
                    ElementsAre("ERROR: Problem in ImportFileData function."));
    }
    EXPECT_FALSE(wizard.ImportFileData(host.folder.filePath("missing")));
    EXPECT_THAT(user.messages,
                ElementsAre("File does not exist", "ERROR: Problem in ImportFileData function."));
}

TEST_F(ImportWizard, TheCommandAsksBeforeErasingAndSaysWhenAFileHoldsNothing)
{
    QWidget window;
    int refreshed = 0;
    const auto run = [&](int option) {
        const WhenModal sheet([=](QWidget& shown) {
            auto& question = dynamic_cast<wTakeAction&>(shown);
            question.rbOption.at(option)->click();
            question.cbCheck->setChecked(true);
            Press(Qt::Key_Return);
        });
        ImportFile(host, window, [&] { ++refreshed; });
    };

    run(1);
    EXPECT_THAT(user.messages, ElementsAre(HasText("This will erase the current data")));
    EXPECT_THAT(user.fileRequests, IsEmpty());

    user.answers << Answer::Action;
    user.files << FileChoice{OtherFile()};
    run(0);
    EXPECT_EQ(user.messages.last(),
              "File does not contain any Quillory data. Be sure it was created in Verson 2.0.");
    EXPECT_THAT(Season(), ElementsAre("40|Own|12|Cats|9"));
    EXPECT_EQ(refreshed, 0);

    for (const QString& path : SpecialFiles(host.folder)) {
        for (const int option : {0, 1}) {
            user.answers << Answer::Action;
            user.files << FileChoice{path};
            user.messages.clear();
            EXPECT_THAT([&] { run(option); },
                        testing::ThrowsMessage<FileError>(testing::HasSubstr("It is not a regular file.")))
                << path;
            EXPECT_THAT(user.messages, ElementsAre(HasText("This will erase"))); // and nothing more
        }
    }
    EXPECT_EQ(refreshed, 0);
}

} // namespace
} // namespace quillory
