#include "model/Preferences.h"
#include "model/db/RecordText.h"
#include "model/db/SqlText.h"
#include "model/util/FileNames.h"
#include "model/util/MessageBoxes.h"
#include "model/util/Strings.h"
#include "model/util/ValidDate.h"
#include "platform/Files.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"

#include <QDir>
#include <QTemporaryDir>

namespace quillory {
namespace {

using namespace Globals;
using namespace DatabaseGlobals;
using namespace QuilloryGlobals;

TEST(ValidDate, ReadsTheUsersOrder)
{
    using enum YearGuess;
    const struct {
        const char* system;
        const char* text;
        YearGuess guess;
        QDate date;
    } cases[] = {
        {"12/31/05", "2/29/2008", Current, {2008, 2, 29}},
        {"12/31/05", "2/29/2007", Current, {}},
        {"12/31/05", "12 31 99", Current, {2099, 12, 31}},
        {"12/31/05", "12/31/99", Past, {1999, 12, 31}},
        {"12/31/05", "12/31/07", Future, {2107, 12, 31}},
        {"12/31/05", "12/31", Past, {2025, 12, 31}},
        {"12/31/05", "1/1", Future, {2027, 1, 1}},
        {"12/31/05", "12/31/", Current, {2000, 12, 31}},
        {"12/31/05", "12/31-2007", Current, {}},
        {"12/31/05", " 12/31/2007", Current, {}},
        {"12/31/05", "2007-12-31", Current, {}},
        {"31.12.2005", "31.12.2007", Current, {2007, 12, 31}},
        {"2005-12-31", "7-4", Current, {2026, 7, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateOrder::Of(c.system).value().Read(c.text, c.guess, {2026, 6, 15}).value_or(QDate()),
                  c.date)
            << c.text;
    EXPECT_FALSE(DateOrder::Of("31 Dec 2005"));
    EXPECT_EQ(ValidDate("10/8/1912"), QDate(1912, 10, 8));
}

TEST(Strings, FieldsAreCutAndReplaced)
{
    EXPECT_EQ(ExtractFromString("ID integer,AB integer,H integer", "ab", ","), "ID integer,H integer");
    EXPECT_EQ(RemoveField("1\ta\r2", "\t", 1, "\r"), "a\r");
    EXPECT_EQ(ReplaceField("a,b,c", "x", ",", 2), "a,x,c");
    EXPECT_EQ(ConvertCRtoBR("a\037b\r"), "a<BR />b\r");
    EXPECT_EQ(GetValidWebName("Home/Away é (2009-10)"), "Home_Away_2009-10");
}

TEST(SqlText, ValuesBecomeText)
{
    ScriptedUser user;
    Database db;
    const RecordSet rows = db.Query("SELECT ? AS Last, NULL AS Age", "O'Neil");
    EXPECT_EQ(QuotedFieldsString(rows[0]), "'O''Neil',''");
    EXPECT_EQ(ToDelimitedText(rows, ";", "\r", Header::With, "List"), "List;Last;Age\rList;O'Neil;");
    EXPECT_EQ(ConvertToBooleanSQLData("TRUE"), "1");
    EXPECT_EQ(ConvertToBooleanSQLData("Trueblood"), "Trueblood");
    for (const char* name : {"", "2B", "a b", "order", "rowid", "a\n"})
        EXPECT_FALSE(IsPlainIdentifier(name)) << name;

    EXPECT_FALSE(ExecuteSQL(db, "nonsense"));
    EXPECT_THAT(user.messages, ElementsAre(HasText("Database Error: 1\n\n")));
}

TEST(Folders, AreNamedEmptiedAndRemembered)
{
    const QTemporaryDir folder;
    const QTemporaryDir elsewhere;
    ReplaceFile(elsewhere.filePath("keep"), "");
    QDir(folder.path()).mkpath("Team1.QLX/deeper");
    ReplaceFile(folder.filePath("Team.QLX"), "");
    QFile::link(elsewhere.path(), folder.filePath("link"));
    QFile::link(elsewhere.path(), folder.filePath("Team1.QLX/link"));
    EXPECT_EQ(GetNewFileName("Team.QLX", folder.path()), "Team2.QLX");

    DeleteFilesFromFolder(folder.path());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(QFile::exists(elsewhere.filePath("keep")));

    DefaultDirectorySet(folder.path());
    EXPECT_EQ(DefaultDirectory(), folder.path());
    DefaultDirectorySet(folder.filePath("gone"));
    EXPECT_EQ(DefaultDirectory(), DocumentsFolder());
}

TEST(MessageBoxes, CaptionsGoToTheirRoles)
{
    ScriptedUser user;
    user.answers << Answer::Alternate;
    EXPECT_EQ(MsgBoxZk("Save?", nullptr, MessageKind::Save), Answer::Alternate);
    EXPECT_EQ(user.questions.last().alternate, "Don't Save");
    EXPECT_THAT(user.questions.last().explanation, HasText("your changes will be lost"));

    EXPECT_EQ(MsgBoxZk("Widths?", nullptr, MessageKind::Custom, {}, "A, Don't Change,B"), Answer::Cancel);
    EXPECT_EQ(user.questions.last().cancel, " Don't Change");
}

} // namespace
} // namespace quillory
