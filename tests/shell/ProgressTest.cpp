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

    const int step = seen.pictures.front().maximum / 5;
    const QList<int> whileRowsGo = seen.ValuesBetween(4 * step, 5 * step);
    EXPECT_GE(QSet(whileRowsGo.begin(), whileRowsGo.end()).size(), 3);
    EXPECT_TRUE(std::ranges::is_sorted(whileRowsGo));
}

} // namespace
} // namespace quillory
