#include "model/kvstore/FileClass.h"

#include "platform/Files.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"

#include <QTemporaryDir>

namespace quillory {
namespace {

// Writes each value under its index as key and reads them back from the file.
void ExpectEachComesBack(const QString& path, const QStringList& values)
{
    FileClass store = FileClass::FromFile(path);
    for (int item = 0; item < values.size(); ++item)
        store.SetString(QString::number(item), values[item]);
    store.WriteFile();
    store = FileClass::FromFile(path);
    for (int item = 0; item < values.size(); ++item)
        EXPECT_EQ(store.GetString(QString::number(item)), values[item]) << item;
}

TEST(FileClass, ValuesComeBackFromTheFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("store");
    const QDateTime noon(QDate(2009, 5, 1), QTime(12, 0));
    FileClass store = FileClass::FromFile(path);
    store.SetString("a", "x\ty\rü\nz");
    store.SetBoolean("b", true);
    store.SetColor("c", 0xff8000);
    store.SetDouble("d", -1234.56789012);
    store.SetDate("e", noon);
    store.SetSingle("f", 0.5F);
    store.SetFolderItem("g", "/teams");
    store.SetFolderItem("g", {});
    EXPECT_EQ(ReadFile(path), "");
    store.WriteFile();

    EXPECT_EQ(ReadFile(path),
              "a\tx^TAB^y^CRü^LF^z\rb\ttrue\rc\t255,128,0\rd\t-1.23456789e+3\re\t3.324024e+9\rf\t0.5\r");
    store = FileClass::FromFile(path);
    EXPECT_EQ(store.GetString("a"), "x\ty\rü\nz");
    EXPECT_TRUE(store.GetBoolean("b", false));
    EXPECT_EQ(store.GetColor("c", 0), 0xff8000U);
    EXPECT_EQ(store.GetDouble("d", 0), -1234.56789);
    EXPECT_EQ(store.GetDate("e", {}), noon);
    EXPECT_EQ(store.GetFolderItem("g", "/default"), "/default");
}

TEST(FileClass, LineEndsAndTabsInValuesComeBackAndOlderFilesStillRead)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("store");
    const QStringList values = {"\n", "a\r\nb", "\tLF", "\tLF^", "\nTAB^", "LF^", "^L\nF", "a^LFb"};
    ExpectEachComesBack(path, values);

    ReplaceFile(path, "a\tx^CRy\nb\t1\r\nc\t/teams/a^LFb\r");
    const FileClass store = FileClass::FromFile(path);
    EXPECT_EQ(store.GetString("a"), "x\ry");
    EXPECT_EQ(store.GetInteger("b", 0), 1);
    EXPECT_EQ(store.GetString("c"), "/teams/a^LFb");
}

TEST(FileClass, EveryValueReadsBackAsWrittenAndOlderTextsAsBefore)
{
    // Every escape's text as it stands, carets at the end and doubled, and the beginnings of escapes.
    const QStringList values =
        QString("Tigers^CRCubs.qlx|^TAB\n|^CR|^TAB^|^LF^|^LF|^CARET|^CARETCR|^|a^|^^|^^^|"
                "^^CR|^T|^TA|^TAB|^L|^C|^CARE|^\r|^\t|^\n|\t^|x^\nTAB^|\r^CR\t^TAB^\n^LF^")
            .split(u'|');
    const QTemporaryDir folder;
    const QString path = folder.filePath("store");
    ExpectEachComesBack(path, values);

    // Files written before, whose carets stood for themselves wherever they began no escape.
    const struct {
        const char* stored;
        const char* read;
    } older[] = {{"x^CRy", "x\ry"},
                 {"a^TAB^b", "a\tb"},
                 {"a^LF^b", "a\nb"},
                 {"/teams/a^LFb", "/teams/a^LFb"},
                 {"Tigers^Cubs.qlx", "Tigers^Cubs.qlx"},
                 {"a^", "a^"},
                 {"^^", "^^"},
                 {"x^^CR", "x^\r"},
                 {"x^^TAB^", "x^\t"},
                 {"x^^LF^", "x^\n"},
                 {"^TAB^CR", "\tCR"},
                 {"^TA^B^", "^TA^B^"}};
    for (const auto& text : older) {
        EXPECT_EQ(FileClass::FromText(u"k\t"_qs + QString::fromUtf8(text.stored) + u'\r').GetString("k"),
                  QString::fromUtf8(text.read))
            << text.stored;
    }
}

TEST(FileClass, OnlyLinesWithOneTabAreItems)
{
    ScriptedUser user;
    FileClass store = FileClass::FromText("a\t1\rb\rc\t2\t3\r\t4\rd\t\ra\t5\n6\r");
    EXPECT_EQ(store.WriteDataString(nullptr), "\t4\ra\t5\n6\rd\t\r");
    EXPECT_EQ(store.GetInteger("d", 7), 0);

    store.WriteFile();
    EXPECT_THAT(user.messages, ElementsAre("The file could not be saved as it has not been created"));

    const QTemporaryDir folder;
    store.Create_File(folder.filePath("new"), "QLRY", "TEXT");
    EXPECT_EQ(FileClass::FromFile(folder.filePath("new")).GetInteger("", 0), 4);
}

TEST(FileClass, ArraysReplaceTheirOldItemsAndDistrustTheirSize)
{
    FileClass store;
    store.SetArrayInteger("K", {1, 2, 3, 4, 5});
    store.SetArrayString("K", {"7", "b"});
    EXPECT_EQ(store.WriteDataString(), "K NElements\t1\rK(0)\t7\rK(1)\tb\r");

    store.SetInteger("K NElements", 3);
    QList<double> numbers = {9, 9, 9};
    store.GetArrayDouble("K", numbers);
    EXPECT_THAT(numbers, ElementsAre(7, 0, 9, 0));

    store.SetInteger("K NElements", 2'000'000'000);
    EXPECT_THROW(store.GetArrayDouble("K", numbers), Error);
}

TEST(FileClass, ArraysOfEveryKindComeBack)
{
    const auto check = []<typename T>(const QList<T>& array, auto set, auto get) {
        FileClass store;
        (store.*set)("K", array);
        QList<T> read;
        (FileClass::FromText(store.WriteDataString()).*get)("K", read);
        EXPECT_EQ(read, array);
    };
    check(QStringList{"a\tb", ""}, &FileClass::SetArrayString, &FileClass::GetArrayString);
    check(QList{-1, 7}, &FileClass::SetArrayInteger, &FileClass::GetArrayInteger);
    check(QList{true, false}, &FileClass::SetArrayBoolean, &FileClass::GetArrayBoolean);
    check(QList{-0.125, 1e20}, &FileClass::SetArrayDouble, &FileClass::GetArrayDouble);
    check(QList{6.2F, 0.F}, &FileClass::SetArraySingle, &FileClass::GetArraySingle);
}

TEST(FileClass, FamiliesOfOlderDocumentsAreRemoved)
{
    FileClass store = FileClass::FromText("P First\ta\rP Games NElements\t0\rP Games(0) Data\tb\r"
                                          "R Name\tc\rR Fields NElements\t1\rR Fields(1) Width\td\r");
    store.Remove_Players("P");
    store.Remove_Report("R");
    EXPECT_EQ(store.WriteDataString(), "P Games NElements\t0\r");
}

} // namespace
} // namespace quillory
