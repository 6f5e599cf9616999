#include "Fixtures.h"
#include "import/ccImport.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/ScriptedUser.h"
#include "support/SpecialFiles.h"
#include "support/Test.h"
#include "support/TestHost.h"

#include <QSignalSpy>
#include <QTest>

namespace quillory {
namespace {

class ImportPage : public testing::Test {
protected:
    ImportPage() { ShowActive(page); }

    void Choose(const QByteArray& contents, ImportTable table = ImportTable::Players)
    {
        page.puImportTable->SetListIndex(static_cast<int>(table));
        user.files << FileChoice{FileWith(host.folder, contents)};
        page.bOpen->click();
    }

    QString Import()
    {
        page.bImport->click();
        return page.ImportStatus->text();
    }

    QStringList Column(int column) const { return ColumnTexts(*page.lbImport, column); }
    QStringList Stored(const QString& sql) { return Rows(host.quilloryDB(), sql); }

    // Players and games with these IDs, for statistics to belong to.
    void Season(std::initializer_list<int> players, std::initializer_list<int> games)
    {
        for (const int player : players)
            host.quilloryDB().Execute("INSERT INTO Players (ID) VALUES (?)", player);
        for (const int game : games)
            host.quilloryDB().Execute("INSERT INTO Games (ID) VALUES (?)", game);
    }

    ScriptedUser user;
    TestHost host;
    ccImport page{host};
    QSignalSpy imported{&page, &ccImport::Imported};
};

TEST_F(ImportPage, ShowsAFilesFieldsAndAssignsThoseNamedLikeAColumn)
{
    const QByteArray contents = "ID\tfirst\tNickname\n4\tAnn\n";
    Choose(contents);
    EXPECT_THAT(Column(0), ElementsAre("ID", "first", "Nickname"));
    EXPECT_THAT(Column(1), ElementsAre("4", "Ann", ""));
    EXPECT_THAT(Column(2), ElementsAre("", "first", ""));

    page.bOpen->click(); // cancelled
    EXPECT_EQ(page.lbImport->ListCount(), 3);

    page.ImportHasHeader->setChecked(false);
    page.cbAutoAssign->setChecked(false);
    Choose(contents);
    EXPECT_THAT(Column(0), ElementsAre("Column 1", "Column 2", "Column 3"));
    EXPECT_THAT(Column(1), ElementsAre("ID", "first", "Nickname"));
    EXPECT_EQ(Import(), "Must select at least one field to import");
    EXPECT_TRUE(host.saved);
    EXPECT_THAT(ClippedCaptions(page), IsEmpty());
    EXPECT_THAT(OverlappingControls(page), IsEmpty());
}

TEST_F(ImportPage, TheUserChoosesAFieldsColumnFromAMenu)
{
    Choose("First\tSurname\nAnn\tLee\n");
    for (const auto& [row, choice] : {std::pair{0, "<-- ignore field -->"}, {1, "Last"}}) {
        const WhenModal menu(ChooseRow(choice));
        ClickCell(*page.lbImport, row, 2);
    }
    EXPECT_EQ(Import(), "1 records inserted.");
    EXPECT_THAT(Stored("SELECT First, Last FROM Players"), ElementsAre("|Lee"));
    EXPECT_FALSE(host.saved);
    EXPECT_EQ(imported.size(), 1);
}

TEST_F(ImportPage, ValuesArriveAsTheyWereWritten)
{
    page.puDelimiter->SetListIndex(1);
    Choose("Last,Jersey,Height,Phone,Active\n"
           "Falsetto,00,5.10,+15550100,False,surplus\n"
           "\n,,,,\n"
           "\"O'Neil, Jr.\",True,,'); DROP TABLE Players; --,\n");
    EXPECT_EQ(Import(), "2 records inserted.");
    EXPECT_THAT(Stored("SELECT Last, Jersey, Height, Phone, Active, typeof(Active) FROM Players"),
                ElementsAre("Falsetto|00|5.10|+15550100|0|integer",
                            "O'Neil, Jr.|True||'); DROP TABLE Players; --|1|integer"));
}

TEST_F(ImportPage, ACommaFilesQuotedCellMayHoldLineBreaks)
{
    page.puDelimiter->SetListIndex(1);
    Choose("First,\"Last\r\nName\"\r\n\"Ann\r\nMarie\",Lee\r\nBob,\"Young,\nJr.\"\nCy,Cole\n");
    EXPECT_THAT(Column(1), ElementsAre("Ann\r\nMarie", "Lee"));
    page.lbImport->SetCell(1, 2, "Last");
    EXPECT_EQ(Import(), "3 records inserted.");
    EXPECT_THAT(Stored("SELECT First, Last FROM Players"),
                ElementsAre("Ann\r\nMarie|Lee", "Bob|Young,\nJr.", "Cy|Cole"));
}

TEST_F(ImportPage, AStrayQuoteTakesNoOtherRowWithIt)
{
    page.puDelimiter->SetListIndex(1);
    Choose("First,Last,Jersey\n"
           "Al,Adams,1\n"
           "\"Broken,Smith,2\n"
           "Bob,Young,3\n"
           "Cy,Cole,4\n"
           "Di,Dunn,5\n"
           "\"Ann\",\"Lee\",6\n"
           "\"Eve\n"
           "Marie\",Evans,7\n");
    EXPECT_EQ(Import(), "7 records inserted.");
    EXPECT_THAT(Stored("SELECT First, Last, Jersey FROM Players"),
                ElementsAre("Al|Adams|1", "\"Broken|Smith|2", "Bob|Young|3", "Cy|Cole|4", "Di|Dunn|5",
                            "Ann|Lee|6", "Eve\nMarie|Evans|7"));
}

// Notes the text of a label whenever it is drawn.
class DrawnTexts : public QObject {
public:
    explicit DrawnTexts(QLabel& label) : m_label(label) { label.installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            texts << m_label.text();
        return false;
    }

private:
    QLabel& m_label;
};

TEST_F(ImportPage, TheCountIsDrawnAsItStandsAfterEachLine)
{
    Choose("First\nAnn\nBob\n");
    const DrawnTexts drawn(*page.ImportStatus);
    QTest::qWait(60); // so that the windows may be drawn again after the first line
    EXPECT_EQ(Import(), "2 records inserted.");
    ASSERT_THAT(drawn.texts, testing::Not(IsEmpty()));
    EXPECT_EQ(drawn.texts.first(), "1 records inserted.");
}

TEST_F(ImportPage, AnEmptyNumberTakesItsDefaultOrStopsTheRun)
{
    Season({1, 3}, {2});
    Choose("PlayerID\tGameID\tRuns\tIP\n1\t2\t\t5.5\n\t2\t3\t0\n3\t2\t1\t0\n", ImportTable::Stats);
    EXPECT_EQ(Import(),
              "Error occurred: NOT NULL constraint failed: Stats.PlayerID (line 3 of the file, after 1 "
              "record inserted)");
    EXPECT_THAT(ClippedCaptions(page), IsEmpty());
    EXPECT_THAT(Stored("SELECT PlayerID, Runs, typeof(Runs), typeof(IP) FROM Stats"),
                ElementsAre("1|0|integer|real"));
    EXPECT_FALSE(host.saved);

    Choose("GameNo\tOpponent\n\tOwls\n7\tBees\n", ImportTable::Games);
    Import();
    EXPECT_THAT(Stored("SELECT MAX(GameNo) FROM Games"), ElementsAre("7"));
}

TEST_F(ImportPage, AShortLineStopsTheRunAndTheRowsBeforeItStay)
{
    Choose("First\tLast\nAnn\tLee\nBob\nCy\tYoung\n");
    EXPECT_EQ(Import(),
              "Error occurred: 1 values for 2 columns (line 3 of the file, after 1 record inserted)");
    EXPECT_THAT(Stored("SELECT First FROM Players"), ElementsAre("Ann"));
    EXPECT_EQ(imported.size(), 1);
    EXPECT_FALSE(host.quilloryDB().InTransaction());
}

// Statistics imported before their players or games would go to whoever has those IDs later.
TEST_F(ImportPage, AStatisticsRowOfNoPlayerOrNoGameStopsTheRunThere)
{
    const struct {
        const char* row;
        const char* reason;
    } strays[] = {
        {"9\t1\t1", "no player 9"},
        {"1\t9\t1", "no game 9"},
        {"9\t8\t1", "no player 9 and no game 8"},
    };
    const QByteArrayList fine = {"1\t1\t1", "2\t1\t2", "1\t2\t3", "2\t2\t4"};
    Season({1, 2}, {1, 2});
    for (const auto& stray : strays) {
        for (const qsizetype at : {0, 2, 4}) { // first, middle, last
            SCOPED_TRACE(u"%1 at %2"_qs.arg(stray.row).arg(at).toStdString());
            host.quilloryDB().Execute("DELETE FROM Stats");
            host.saved = true;
            QByteArrayList rows = fine;
            rows.insert(at, stray.row);
            Choose("PlayerID\tGameID\tRuns\n" + rows.join('\n'), ImportTable::Stats);

            EXPECT_EQ(
                Import(),
                u"Error occurred: %1 in this document (line %2 of the file, after %3 records inserted)"_qs
                    .arg(stray.reason)
                    .arg(at + 2)
                    .arg(at));
            EXPECT_EQ(Stored("SELECT PlayerID, GameID, Runs FROM Stats").join(u'\n').toUtf8(),
                      fine.first(at).join('\n').replace('\t', '|'));
            EXPECT_EQ(host.saved, at == 0);
        }
    }
}

TEST_F(ImportPage, TheFieldsAreMatchedAgainToTheTableChosenAfterTheFile)
{
    Choose("PlayerID\tGameID\tLast\tOpponent\n1\t1\tLee\tOwls\n", ImportTable::Games);
    EXPECT_THAT(Column(2), ElementsAre("", "", "", "Opponent"));
    for (const auto& [table, assigned] :
         {std::pair{ImportTable::Stats, QStringList{"PlayerID", "GameID", "", ""}},
          {ImportTable::Players, {"", "", "Last", ""}}}) {
        page.puImportTable->SetListIndex(static_cast<int>(table));
        EXPECT_EQ(Column(2), assigned);
        EXPECT_THAT(Column(1), ElementsAre("1", "1", "Lee", "Owls"));
    }
}

// A run that inserts nothing says so, rather than leave the count of the run before it standing.
TEST_F(ImportPage, EachImportShowsItsOwnResult)
{
    const struct {
        QByteArray file;
        const char* status;
    } runs[] = {
        {"First\nAnn\n", "1 records inserted."},
        {"First\n", "0 records inserted."},
        {"First\nBob\nCy\n", "2 records inserted."},
    };
    for (const auto& run : runs) {
        Choose(run.file);
        page.lbImport->SetCell(0, 2, "First");
        EXPECT_EQ(Import(), run.status) << run.file.data();
    }
    EXPECT_THAT(Stored("SELECT First FROM Players"), ElementsAre("Ann", "Bob", "Cy"));
}

// The fields were matched to the columns by the header that the grid shows: under another header, or split at
// another delimiter, they would go into the wrong columns.
TEST_F(ImportPage, AHeaderThatIsNoLongerTheOneShownStopsTheRunBeforeItsFirstRow)
{
    Season({1, 2}, {1, 2});
    Choose("PlayerID\tGameID\tRuns\n1\t2\t5\n", ImportTable::Stats);
    const auto refused = [&] {
        EXPECT_EQ(Import(), "Error occurred after 0 records inserted.");
        EXPECT_THAT(user.messages, ElementsAre(HasText("Its first line is no longer the one shown.")));
        EXPECT_THAT(Stored("SELECT * FROM Stats"), IsEmpty());
        user.messages.clear();
    };
    ReplaceFile(page.ImportFile->text(), "GameID\tPlayerID\tRuns\n1\t2\t5\n", Sync::Later);
    refused();

    Choose("PlayerID,GameID,Runs\n1,2,5\n", ImportTable::Stats);
    page.lbImport->SetCell(0, 2, "Runs");
    page.puDelimiter->SetListIndex(1);
    refused();

    // Rows of its own may change, also to another encoding.
    page.puDelimiter->SetListIndex(0);
    Choose("PlayerID\tGameID\tRuns\n1\t2\t5\n", ImportTable::Stats);
    ReplaceFile(page.ImportFile->text(), "PlayerID\tGameID\tRuns\n2\t1\t\xe9\n", Sync::Later);
    EXPECT_EQ(Import(), "1 records inserted.");
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_THAT(Stored("SELECT PlayerID, GameID FROM Stats"), ElementsAre("2|1"));
}

TEST_F(ImportPage, ChangesNothingForAMappingOfAnotherTableOrAFileThatHasGone)
{
    Choose("First\nAnn\n");
    page.puImportTable->SetListIndex(static_cast<int>(ImportTable::Games));
    page.lbImport->SetCell(0, 2, "First");
    EXPECT_EQ(Import(), "Error occurred: table Games has no column named First");

    QFile::remove(page.ImportFile->text());
    EXPECT_EQ(Import(), "Error occurred after 0 records inserted.");
    EXPECT_THAT(user.messages, ElementsAre(HasText("There is no such file.")));
    EXPECT_TRUE(host.saved);
}

TEST_F(ImportPage, AFifoOrADeviceIsRefusedBeforeItIsRead)
{
    Choose("First\nAnn\n");
    const QString chosen = page.ImportFile->text();
    for (const QString& path : SpecialFiles(host.folder)) {
        user.files << FileChoice{path};
        page.bOpen->click();
    }
    user.files << FileChoice{host.folder.filePath("gone")};
    page.bOpen->click();
    EXPECT_THAT(user.messages.first(4), testing::Each(HasText("It is not a regular file.")));
    EXPECT_THAT(user.messages.sliced(4), ElementsAre(HasText("There is no such file.")));
    EXPECT_EQ(page.ImportFile->text(), chosen);

    user.messages.clear();
    QFile::remove(chosen);
    ::mkfifo(QFile::encodeName(chosen).constData(), 0600);
    EXPECT_EQ(Import(), "Error occurred after 0 records inserted.");
    EXPECT_THAT(user.messages, ElementsAre(HasText("It is not a regular file.")));
    EXPECT_THAT(Stored("SELECT First FROM Players"), IsEmpty());
}

} // namespace
} // namespace quillory
