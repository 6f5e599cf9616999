#include "model/Document.h"
#include "shell/DialogUser.h"
#include "support/ProgressPictures.h"
#include "support/Test.h"

#include <QTemporaryDir>

#include <algorithm>

namespace quillory {
namespace {

using testing::Each;
using testing::Field;
using testing::Not;

TEST(SaveProgress, TheWindowIsPaintedBeforeTheCopyAndItsBarMovesWhileTheRowsGo)
{
    const DialogUser user{[] {}};
    const auto document = Document::Create(Sport::baseball);
    document->quilloryDB().Execute(
        "INSERT INTO Stats (PlayerID, GameID) WITH RECURSIVE n(i) AS (SELECT 1 "
        "UNION ALL SELECT i + 1 FROM n WHERE i < 5000) SELECT i % 20, i / 20 FROM n");
    const QTemporaryDir folder;

    const ProgressPictures seen;
    document->Save(folder.filePath("Team.qlx"));

    ASSERT_THAT(seen.pictures, Not(IsEmpty()));
    EXPECT_EQ(seen.pictures.front().caption, "Saving File: Team.qlx");
    EXPECT_EQ(seen.pictures.front().value, 0); // before the file was even made
    EXPECT_THAT(seen.pictures, Each(Field(&ProgressPictures::Picture::blocksTheApplication, true)));

    // The rows take most of the time, so they take most of the bar: it never leaps far, nor stands still
    // before the end while they go.
    const int maximum = seen.pictures.front().maximum;
    QList<int> values;
    for (const ProgressPictures::Picture& picture : seen.pictures)
        values << picture.value;
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_EQ(values.back(), maximum);
    int longestLeap = 0;
    for (qsizetype picture = 1; picture < values.size(); ++picture)
        longestLeap = std::max(longestLeap, values[picture] - values[picture - 1]);
    EXPECT_LE(longestLeap, maximum / 10) << testing::PrintToString(values);
    const QList<int> whileRowsGo = seen.ValuesBetween(maximum / 10, maximum * 8 / 10);
    EXPECT_GE(QSet(whileRowsGo.begin(), whileRowsGo.end()).size(), 10);
}

// The work that follows a new caption may not let the window repaint for a long while.
TEST(Progress, ANewCaptionIsOnTheScreenBeforeTheWorkGoesOn)
{
    const DialogUser user{[] {}};
    const auto progress = User().ShowProgress("Creating Reports: ", 2, nullptr);
    const ProgressPictures seen;
    progress->Advance();
    progress->SetCaption("Creating Reports: Log");
    ASSERT_THAT(seen.pictures, Not(IsEmpty()));
    EXPECT_EQ(seen.pictures.last().caption, "Creating Reports: Log");
}

} // namespace
} // namespace quillory
