// What the client reads and writes as text: commands, replies, paths and listings.
#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPResponse.h"
#include "support/Test.h"

namespace quillory {
namespace {

using namespace FTPModule;

TEST(Command, IsCutAtItsFirstBlank)
{
    EXPECT_EQ(FTPCommand::Parse("STOR my  file").Parameter(), "my  file");
    EXPECT_EQ(FTPCommand::Parse("CWD  /a").Parameter(), " /a");
    EXPECT_EQ(FTPCommand::Parse("NOOP ").Text(), "NOOP");
    EXPECT_EQ(FTPCommand("REST", 5'000'000'000).Text(), "REST 5000000000");
    EXPECT_EQ(FTPCommand::Parse("REST 5000000000.9x").Numeric(), 5'000'000'000);
    EXPECT_EQ(FTPCommand::Parse("REST 1e300").Numeric(), 0);
}

TEST(Replies, EndOnlyAtTheCodeThatOpenedThem)
{
    ReplyReader reader;
    QStringList replies;
    for (const char byte :
         QByteArray("230-A\r\nB\n\xE9\r\n226 files\r\n230\r\n230 C\r\nnoise\r\n200 D\r\n200 half")) {
        reader.Append(QByteArray(1, byte));
        while (const auto reply = reader.Next(QStringConverter::Latin1))
            replies << reply->Text();
    }
    EXPECT_THAT(replies, ElementsAre("230 A\rB\né\r226 files\r\rC", "200 noise\rD"));
}

TEST(Paths, AreSplitJoinedAndCompared)
{
    for (const auto& [path, parent, name] : {std::array{"/a/b/c", "/a/b", "c"},
                                             {"/a/b/", "/a", "b"},
                                             {"/a", "/", "a"},
                                             {"b/c", "/x/b", "c"},
                                             {"c", "/x", "c"},
                                             {"/", "/x", ""},
                                             {"", "/x", ""}}) {
        EXPECT_EQ(ParentDirectory(path, "/x"), parent) << path;
        EXPECT_EQ(NameFromPath(path), name) << path;
    }
    EXPECT_EQ(RelativeToAbsolute("/", "x"), "/x");
    EXPECT_EQ(RelativeToAbsolute("/a", "/b"), "/b");
    EXPECT_TRUE(MatchDirectory("/web/", "/web"));
    EXPECT_FALSE(MatchDirectory("/web", "/Web"));
    EXPECT_EQ(GetBefore("a:b:c", ":") + GetAfter("xAby", "ab") + GetBefore("abc", "x"), "ay");

    EXPECT_EQ(DirectoryFromResponse(R"("/say ""hi""" is "current")"), R"(/say "hi")");
    EXPECT_EQ(DirectoryFromResponse("/home/u is current"), "/home/u");
    EXPECT_EQ(DirectoryFromResponse("\"/unclosed"), "");
}

TEST(Files, AreTextByTheirExtensionAndShowTheirSize)
{
    for (const char* name : {"index.HTML", "a/notes.txt/", ".txt"})
        EXPECT_TRUE(IsTextFile(name)) << name;
    for (const char* name : {"php", "a.txt/java", "a.txt.gz", "a.", ""})
        EXPECT_FALSE(IsTextFile(name)) << name;

    QStringList sizes;
    for (const qint64 size : {0LL, 1023LL, 1024LL, 1048575LL, 1048576LL, 5LL << 29})
        sizes << FormatBytes(size);
    EXPECT_THAT(sizes, ElementsAre("0B", "1,023B", "1K", "1024K", "1.0MB", "2.5GB"));
}

TEST(ListItem, ReadsUnixAndDosLines)
{
    const std::pair<const char*, const char*> cases[] = {
        {"drwxr-xr-x 2 ann staff 4096 Jan  5 12:34 My  Folder",
         "Directory|/pub/My  Folder||2|ann|staff|4096|2020-01-05 12:34"},
        {"-rw-r--r-- 1 ann staff 5000000000 DEC 1 09:00  a",
         "File|/pub/ a||1|ann|staff|5000000000|2019-12-01 09:00"},
        {"lrwxrwxrwx 1 ann staff 8 Mar 3 2007 www -> html",
         "Link|/pub/www|/pub/html|1|ann|staff|8|2007-03-03 00:00"},
        {"lrwxrwxrwx 1 ann staff 4 Mar 3 2007 a -> b -> /bin",
         "Link|/pub/a -> b|/bin|1|ann|staff|4|2007-03-03 00:00"},
        {"-rw-r--r-- 1 ann staff 8 Mar 3 2007 a -> b", "File|/pub/a -> b||1|ann|staff|8|2007-03-03 00:00"},
        {"-rw-r--r-- 1 jan 12 2005 Feb 2 10:00 1 May 2 2009 x",
         "File|/pub/1 May 2 2009 x||1|jan|12|2005|2020-02-02 10:00"},
        {"drwxr-xr-x ann staff 512 May 1 2006 old", "Directory|/pub/old||0|ann|staff|512|2006-05-01 00:00"},
        {"drwxrwxrwx folder 3 Jul 4 2005 Stuff", "Directory|/pub/Stuff||0|||3|2005-07-04 00:00"},
        {"crw-rw-rw- 1 root root 1, 3 Jan 1 2000 null", "|/pub/null||1|root|1,|3|2000-01-01 00:00"},
        {"-rw-r--r-- 1 ann staff ? Jan 1 2000 odd", "File|/pub/odd||1|ann|staff|0|2000-01-01 00:00"},
        {"01-16-09  02:34PM       <DIR>   images", "Directory|/pub/images||0|||0|2009-01-16 14:34"},
        {"12-05-98 12:15AM 1234 Big  <DIR> File.txt",
         "File|/pub/Big  <DIR> File.txt||0|||1234|1998-12-05 00:15"},
    };
    for (const auto& [line, expected] : cases) {
        const FTPListItem item(line, "/pub", QDate(2020, 6, 15));
        const QStringList fields{item.Type(),
                                 item.Path(),
                                 item.LinksTo(),
                                 QString::number(item.Count()),
                                 item.Owner(),
                                 item.Group(),
                                 QString::number(item.Size()),
                                 item.LastModified().toString("yyyy-MM-dd hh:mm")};
        EXPECT_EQ(fields.join(u'|'), expected);
    }
}

TEST(Listing, KeepsOnlyEntriesOfItsOwnFolder)
{
    const QString file = "-rw-r--r-- 1 ann staff 10 Feb 2 10:00";
    const FTPListing listing("/pub", "total 24\r\n" + file + " a\r" + file + " .profile\n\n" + file + "\n" +
                                         file + " a/../../.bashrc\n" + file + " n" + QChar() + "ul\n" + file +
                                         " b\r\n");
    ASSERT_EQ(listing.Count(), 3);
    EXPECT_EQ(listing.VisibleFiles().Item(1).Path(), "/pub/b");
    EXPECT_EQ(listing.InvisibleFiles().Item(0).Name(), ".profile");
    EXPECT_FALSE(FTPListing("/pub", "total 0\r\n").IsValid());
}

} // namespace
} // namespace quillory
