#include "reports/web/WebSite.h"

#include "model/db/Variables.h"
#include "platform/Files.h"
#include "reports/SmallSeason.h"
#include "shell/DialogUser.h"
#include "support/ProgressPictures.h"
#include "support/SpecialFiles.h"
#include "webstyles/SupportFiles.h"

#include <QDir>
#include <QRegularExpression>

namespace quillory {
namespace {

using namespace DatabaseGlobals;
using enum ReportKind;
using testing::Not;

class WebSite : public SmallSeason {
protected:
    bool Build() { return CreateAllWebReports(host, site.path(), nullptr); }
    QStringList Files() { return QDir(site.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QString Page(const QString& name) { return QString::fromUtf8(ReadFile(site.filePath(name))); }
    void UseTemplate(const QString& text) { SupportFiles::Store(db, SupportFile::ReportTemplate, text); }

    // The links of both menus, the selected ones marked with "*".
    QStringList Links(const QString& name)
    {
        static const QRegularExpression option(R"re(<option value="([^"]*)"( selected)?>)re");
        QStringList links;
        for (const QRegularExpressionMatch& match : option.globalMatch(Page(name)))
            links << match.captured(1) + (match.capturedLength(2) > 0 ? "*" : "");
        return links;
    }

    QTemporaryDir site;
};

TEST_F(WebSite, HasAPageForEachCheckedReportAndEntryAndMenusThatMarkIt)
{
    AddReport("Batting (2008)", Overall);
    StoredReports::SetType(db, AddReport("Log", Player), {Player, 2});
    StoredReports::SetShown(db, {AddReport("Private", Overall)}, false);
    AddReport("League", Link, "https://example.org/?a&b\rnotes");
    ReplaceFile(site.filePath("old.html"), "stays");

    EXPECT_TRUE(Build());
    EXPECT_THAT(Files(), ElementsAre("Batting_2008.html", "League.html", "Log7.html", "Log8.html",
                                     "Log9.html", "old.html"));
    EXPECT_THAT(Links("Batting_2008.html"),
                ElementsAre("Batting_2008.html*", "Log7.html", "https://example.org/?a&amp;b"));
    EXPECT_THAT(Links("Log9.html"),
                ElementsAre("Batting_2008.html", "Log9.html*", "https://example.org/?a&amp;b", "Log8.html",
                            "Log9.html*", "Log7.html"));
    EXPECT_THAT(Page("Log9.html"), HasText("<td>Best</td><td>4</td>"));
    EXPECT_FALSE(Page("Log9.html").contains(QRegularExpression(R"(#\w+#|@import)")));
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_TRUE(host.saved);
}

TEST_F(WebSite, NoPageOverwritesAnotherAndEveryLinkResolves)
{
    for (const char* name : {"Totals", "totals!", "Totals-2", "Box4"})
        AddReport(name, TextArea, QString("[%1]").arg(name));
    const RowId nameless = AddReport("Итоги", Overall);
    AddReport("Box", Game);
    AddReport("Trap", Link, " java\tscript:alert(1)");
    AddReport("Nobody", Player);
    SetVariable(db, "PopupMenu Player Where Clause", "WHERE 0");

    EXPECT_TRUE(Build());
    EXPECT_THAT(Links("Box4-2.html"), ElementsAre("Totals.html", "totals-3.html", "Totals-2.html",
                                                  "Box4.html", QString("Report%1.html").arg(nameless),
                                                  "Box4-2.html*", "Trap.html", "Box5.html", "Box4-2.html*"));
    EXPECT_THAT(Page("totals-3.html"), HasText("[totals!]"));
    for (const QString& file : Files()) {
        for (QString link : Links(file))
            EXPECT_TRUE(Files().contains(link.remove(u'*'))) << file << ": " << link;
    }
}

TEST_F(WebSite, NamesAppearAsTextAndATextAreaAsMarkUp)
{
    db.Execute("UPDATE Players SET Last = '<script>x</script>' WHERE ID = 7");
    GroupWithNext(AddReport("<i>Log", Player));
    AddReport("<i>News", TextArea, "<em>We won</em>");

    EXPECT_TRUE(Build());
    const QString page = Page("iLog7.html");
    EXPECT_THAT(page, Not(HasText("<script>x")));
    EXPECT_THAT(page, Not(HasText("<i>")));
    EXPECT_THAT(page, HasText("selected>&lt;script&gt;x&lt;/script&gt;, Cy</option>"));
    EXPECT_THAT(page, HasText("<p align='center'><b>&lt;i&gt;News</b></p><em>We won</em>"));
}

TEST_F(WebSite, FollowersTakeTheLeadersEntryOrElseTheirOwn)
{
    UseTemplate("#report#");
    GroupWithNext(AddReport("Intro", TextArea, "Hello"));
    GroupWithNext(AddReport("Blank", TextArea));
    const RowId log = AddReport("Log", Player);
    StoredReports::SetType(db, log, {Player, 1});
    GroupWithNext(log);
    StoredReports::SetShown(db, {AddReport("More", Player)}, false);

    EXPECT_TRUE(Build());
    const QStringList intro = Page("Intro.html").split("<p align='center'>");
    EXPECT_THAT(intro, ElementsAre("Hello", HasText("Best"), HasText("Abel")));
    EXPECT_THAT(Page("Log7.html").split("<b>More</b>"), ElementsAre(HasText("Cole"), HasText("Cole")));
}

TEST_F(WebSite, PlaceholdersAreFilledOnceInOrderAndAsThePreferencesSay)
{
    UseTemplate(R"(#report#|#date#|#time#|#web_title#|#report_title#|#report_title#|#SortTableScript#|)"
                R"(@import url("MasterStyles.css");|#subreport_links#)");
    SupportFiles::Store(db, SupportFile::MasterStyles, "a>b{}");
    AddReport("News", TextArea, "on #date#");

    EXPECT_TRUE(Build());
    EXPECT_THAT(Page("News.html"), HasText("M||News|#report_title#|<script>// Sorts"));
    EXPECT_THAT(Page("News.html"), HasText(QString::number(QDate::currentDate().year()) + "|#date#|"));

    for (const char* name :
         {"Display Report Date", "Display Report Time", "Display Report Title", "Use Sortable Tables"})
        SetVariableBool(db, name, false);
    EXPECT_TRUE(Build());
    EXPECT_EQ(Page("News.html"), "on |#date#||||#report_title#||a>b{}|");
}

TEST_F(WebSite, NothingInTheStyleSheetCanEndItsElement)
{
    UseTemplate("<style>\n@import url(\"MasterStyles.css\");\n</style>#report#");
    SupportFiles::Store(db, SupportFile::MasterStyles,
                        R"(p{}</style><script>alert(1)</script><style> q::after{content:"</STYLE >"})");
    AddReport("News", TextArea, "<em>We won</em></style>");

    EXPECT_TRUE(Build());
    EXPECT_EQ(Page("News.html"),
              "<style>\n"
              R"(p{}<\/style><script>alert(1)<\/script><style> q::after{content:"<\/STYLE >"})"
              "\n</style><em>We won</em></style>");
}

TEST_F(WebSite, FailedPagesAreNamedInOneMessageAndTheOthersAreWritten)
{
    GroupWithNext(AddReport("Leader", Game));
    StoredReports::SetText(db, AddReport("Broken", Overall), "DELETE FROM Players");
    AddReport("Blocked", Overall);
    const RowId bare = AddReport("Bare", Overall);
    db.Execute("DELETE FROM ListFields WHERE ListID = ?", bare);
    StoredReports::SetText(db, bare, "DELETE FROM Players");
    AddReport("Sound", Overall);
    QDir(site.path()).mkdir("Blocked.html");
    ReplaceFile(site.filePath("Broken.html"), "last week's");

    EXPECT_FALSE(Build());
    EXPECT_THAT(Files(), ElementsAre("Broken.html", "Sound.html"));
    EXPECT_EQ(Page("Broken.html"), "last week's");
    ASSERT_EQ(user.questions.size(), 1);
    EXPECT_THAT(user.questions[0].explanation.split("\n\n"),
                ElementsAre(HasText("Leader (Leader5.html, Leader4.html): Report was refused"),
                            HasText("Broken.html"), HasText("Blocked.html"), HasText("Bare.html")));
}

TEST_F(WebSite, NoMenuLeadsToAPageThatCouldNotBeMade)
{
    for (const char* name : {"Display Report Date", "Display Report Time"})
        SetVariableBool(db, name, false);
    AddReport("Totals", Overall);
    const RowId broken = AddReport("Broken", Overall);
    const RowId bare = AddReport("Bare", Overall);
    db.Execute("DELETE FROM ListFields WHERE ListID = ?", bare);
    const RowId log = AddReport("Log", Player);
    StoredReports::SetType(db, log, {Player, 1}); // Best, whose page fails
    const auto logForBest = [&](const char* runs) {
        StoredReports::SetText(
            db, log,
            QString("SELECT p.Last, abs(CASE p.ID WHEN 9 THEN %1 ELSE s.Runs END) AS R, p.ID "
                    "FROM Stats s JOIN Players p ON p.ID = s.PlayerID WHERE p.ID = #idx#")
                .arg(runs));
    };
    logForBest("4");
    AddReport("Box", Game);
    AddReport("News", TextArea, "<em>We won</em>");

    // Everything made, as a measure for the pages that are made below.
    const QTemporaryDir whole;
    EXPECT_TRUE(CreateAllWebReports(host, whole.path(), nullptr));
    const auto inWhole = [&](const QString& name) {
        return QString::fromUtf8(ReadFile(whole.filePath(name)));
    };

    for (const RowId refused : {broken, bare})
        StoredReports::SetText(db, refused, "DELETE FROM Players");
    logForBest("-9223372036854775808"); // too large to be made positive
    for (const char* blocked : {"Box4.html", "News.html"})
        QDir(site.path()).mkdir(blocked);

    EXPECT_FALSE(Build());
    EXPECT_THAT(Files(), ElementsAre("Box5.html", "Log7.html", "Log8.html", "Totals.html"));
    // Log remembers Best, so it leads to the first of its pages that was made.
    EXPECT_THAT(Links("Totals.html"), ElementsAre("Totals.html*", "Log8.html", "Box5.html"));
    EXPECT_THAT(Links("Log8.html"),
                ElementsAre("Totals.html", "Log8.html*", "Box5.html", "Log8.html*", "Log7.html"));
    EXPECT_THAT(Links("Box5.html"), ElementsAre("Totals.html", "Log8.html", "Box5.html*", "Box5.html*"));
    static const QRegularExpression option("<option [^>]*>[^<]*</option>");
    for (const QString& file : Files()) {
        for (QString link : Links(file))
            EXPECT_TRUE(Files().contains(link.remove(u'*'))) << file << ": " << link;
        EXPECT_EQ(Page(file).remove(option), inWhole(file).remove(option)) << file;
    }
    ASSERT_EQ(user.questions.size(), 1);
    EXPECT_THAT(user.questions[0].explanation.split("\n\n"),
                ElementsAre(HasText("Broken (Broken.html)"), HasText("Bare (Bare.html)"),
                            HasText("Log (Log9.html): Report appears"), HasText("Box (Box4.html)"),
                            HasText("News (News.html)")));
}

// Built into a folder that everyone may write, such as the one for temporary files.
TEST_F(WebSite, AnotherUsersLinkInASharedFolderAndWhereItLeadsAreLeftAlone)
{
    AddReport("Totals", Overall);
    AddReport("Roster", Overall);
    const QTemporaryDir mine;
    const QString target = mine.filePath("notes.txt");
    ReplaceFile(target, "mine");
    ASSERT_EQ(::chmod(QFile::encodeName(site.path()).constData(), 01777), 0);
    if (!LinkAsStranger(target, site.filePath("Totals.html")))
        GTEST_SKIP() << "only the superuser can leave another user's link";

    EXPECT_FALSE(Build());
    EXPECT_EQ(ReadFile(target), "mine");
    EXPECT_TRUE(QFileInfo(site.filePath("Totals.html")).isSymLink());
    EXPECT_THAT(Links("Roster.html"), ElementsAre("Roster.html*"));
    ASSERT_EQ(user.questions.size(), 1);
    EXPECT_THAT(user.questions[0].explanation, HasText("Totals (Totals.html): It is another user's link"));
}

TEST_F(WebSite, TheProgressWindowIsPaintedFirstAndMovesWithEachPage)
{
    AddReport("Totals", Overall);
    AddReport("Log", Player);
    const DialogUser shown{[] {}};
    const ProgressPictures seen;
    EXPECT_TRUE(Build());

    ASSERT_THAT(seen.pictures, Not(IsEmpty()));
    EXPECT_EQ(seen.pictures.front().caption, "Creating Reports: ");
    EXPECT_EQ(seen.pictures.front().value, 0);
    const int step = seen.pictures.front().maximum / 2;
    const QList<int> whileLogPagesGo = seen.ValuesBetween(step, 2 * step);
    EXPECT_EQ(QSet(whileLogPagesGo.begin(), whileLogPagesGo.end()).size(), 3); // one for each player
    for (const ProgressPictures::Picture& picture : seen.pictures) {
        if (picture.value > step) {
            EXPECT_EQ(picture.caption, "Creating Reports: Log");
        }
    }
}

// Lets a test change the document between the reports of a run.
class UserWhoWatchesProgress : public ScriptedUser {
public:
    std::function<void()> afterEachReport;

    std::unique_ptr<Progress> ShowProgress(const QString& caption, int maximum, QObject* parent) override
    {
        struct Watched : Progress {
            std::function<void()> advanced;
            void Advance() override { advanced(); }
        };
        ScriptedUser::ShowProgress(caption, maximum, parent);
        auto progress = std::make_unique<Watched>();
        progress->advanced = [this] { afterEachReport(); };
        return progress;
    }
};

TEST_F(WebSite, AReportThatRanOutOfTimeIsNotRunAgainInTheSameBuild)
{
    GroupWithNext(AddReport("Leader", Overall));
    const RowId slow = AddReport("Slow", Player);
    StoredReports::SetText(
        db, slow, "SELECT 'x', count(*), 1 FROM " + QStringList(9, "Stats").join(u',') + " WHERE #idx# > 0");
    AddReport("Sound", Overall);

    // Stopped at once at first; from the second report on it would take a moment and succeed.
    UserWhoWatchesProgress watcher;
    watcher.afterEachReport = [&] { db.SetReadOnlyTimeLimit(std::chrono::seconds(20)); };
    db.SetReadOnlyTimeLimit({});

    EXPECT_FALSE(Build());
    EXPECT_THAT(Files(), ElementsAre("Sound.html"));
    ASSERT_EQ(watcher.questions.size(), 1);
    EXPECT_THAT(watcher.questions[0].explanation.split("\n\n"),
                ElementsAre(HasText("Leader (Leader.html): Report took too long"),
                            HasText("Slow (Slow8.html, Slow9.html, Slow7.html): Report took too long and "
                                    "was stopped.")));
}

TEST_F(WebSite, OnlyAFolderThatTheUserChoseIsRememberedAndShown)
{
    AddReport("Totals", Overall);
    BuildWebsite(host, nullptr); // cancelled
    EXPECT_THAT(user.progressCaptions, IsEmpty());

    user.files << FileChoice{site.path()};
    BuildWebsite(host, nullptr);
    EXPECT_THAT(Files(), ElementsAre("Totals.html"));

    EXPECT_TRUE(CreateAllWebReports(host, host.folder.path(), nullptr));
    BuildWebsite(host, nullptr);
    EXPECT_EQ(user.fileRequests.last().folder, site.path());
    EXPECT_THAT(user.openedUrls, ElementsAre(QUrl::fromLocalFile(site.path())));
    EXPECT_THAT(user.messages, IsEmpty());

    // A desktop that has no program to show folders says so.
    user.desktopOpens = false;
    user.files << FileChoice{site.path()};
    BuildWebsite(host, nullptr);
    EXPECT_THAT(user.messages,
                ElementsAre(HasText("Could not open " + QDir::toNativeSeparators(site.path()))));
}

} // namespace
} // namespace quillory
