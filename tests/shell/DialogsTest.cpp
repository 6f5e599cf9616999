#include "model/db/Variables.h"
#include "model/util/MessageBoxes.h"
#include "shell/DialogUser.h"
#include "shell/FileTypes.h"
#include "shell/dPromptUserSheet.h"
#include "shell/wProgressBar.h"
#include "shell/wPromptForName.h"
#include "shell/wTakeAction.h"
#include "support/Gui.h"
#include "support/Test.h"
#include "support/TestHost.h"

#include <QMessageBox>
#include <QTest>

namespace quillory {
namespace {

TEST(PromptSheet, AWarningFitsAndStoresItsBoxWhicheverButtonEndsIt)
{
    TestHost host;
    const QString message = QString("A message that needs more than three lines. ").repeated(5);
    for (const bool ticked : {true, false}) {
        const WhenModal user([&](QWidget& shown) {
            auto& sheet = dynamic_cast<dPromptUserSheet&>(shown);
            EXPECT_THAT(ClippedCaptions(sheet), IsEmpty());
            EXPECT_THAT(OverlappingControls(sheet), IsEmpty());
            EXPECT_EQ(sheet.bCancel->isVisible(), ticked);
            EXPECT_EQ(sheet.bAction->text(), ticked ? "Yes" : "OK");
            sheet.cbDontShowAgain->setChecked(ticked);
            QTest::keyClick(&sheet, ticked ? Qt::Key_Escape : Qt::Key_Return);
            EXPECT_EQ(static_cast<int>(sheet.myAction), ticked ? 2 : 1);
        });
        QuilloryGlobals::MsgWarning(message, nullptr, host.quilloryDB(), "Quiet", ticked ? "Yes,Cancel" : "");
        EXPECT_EQ(DatabaseGlobals::GetVariableBool(host.quilloryDB(), "Quiet", !ticked), ticked);
    }
}

TEST(PromptSheet, ButtonsCanChangePlaces)
{
    const dPromptUserSheet sheet(nullptr);
    QuilloryGlobals::PositionWindowsButtons(sheet.bAction, sheet.bCancel);
    EXPECT_EQ(sheet.bAction->x(), 254);
    EXPECT_EQ(sheet.bCancel->x(), 346);
}

TEST(NamePrompt, TypingReplacesTheProposalAndEscapeDoesNotLeave)
{
    {
        const WhenModal user([](QWidget& shown) {
            EXPECT_THAT(ClippedCaptions(shown), IsEmpty());
            EXPECT_THAT(OverlappingControls(shown), IsEmpty());
            QTest::keyClick(shown.focusWidget(), Qt::Key_Escape);
            QTest::keyClicks(shown.focusWidget(), "2026");
            QTest::keyClick(shown.focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(wPromptForName::Ask(nullptr, "Enter Folder Name:", "NewFolder"), "2026");
    }
    const WhenModal user([](QWidget& shown) { Find<QPushButton>(shown, "bCancel").click(); });
    EXPECT_EQ(wPromptForName::Ask(nullptr, "Enter New Name:", "old"), std::nullopt);
}

TEST(ImportKindChoice, ProposesACurrentFileWithoutErasing)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        wTakeAction sheet(nullptr);
        sheet.show();
        EXPECT_THAT(ClippedCaptions(sheet), IsEmpty());
        EXPECT_THAT(OverlappingControls(sheet), IsEmpty());
        QTest::keyClick(&sheet, key);
        EXPECT_EQ(sheet.SelectedOK, key == Qt::Key_Return);
        EXPECT_TRUE(sheet.rbOption[1]->isChecked());
        EXPECT_FALSE(sheet.cbCheck->isChecked());
    }
}

class RealDialogs : public testing::Test {
protected:
    DialogUser user{[] {}};
};

TEST_F(RealDialogs, AMessageBoxShowsPlainTextAndTellsItsButtonsApart)
{
    const std::pair<QString, Answer> cases[] = {{"Save", Answer::Action},
                                                {"Don't Save", Answer::Alternate},
                                                {"Cancel", Answer::Cancel},
                                                {"", Answer::Cancel}};
    for (const auto& each : cases) {
        const WhenModal press([&](QWidget& box) {
            for (const QLabel* label : box.findChildren<QLabel*>())
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
            for (QAbstractButton* button : dynamic_cast<QMessageBox&>(box).buttons()) {
                if (button->text() == each.first)
                    return button->click();
            }
            box.close();
        });
        EXPECT_EQ(QuilloryGlobals::MsgBoxZk("<b>a</b>", nullptr, MessageKind::Save, "<i>b</i>"), each.second);
    }
}

TEST_F(RealDialogs, TheSavedNameTakesTheExtensionOfTheChosenFilter)
{
    const QTemporaryDir folder;
    for (const QString name : {"Batting.html", "Batting"}) {
        const WhenModal choose([](QWidget& dialog) {
            QTest::keyClick(&Find(dialog, "fileTypeCombo"), Qt::Key_End);
            dynamic_cast<QDialog&>(dialog).accept();
        });
        const std::optional<FileChoice> choice = User().ChooseFile({.kind = FileRequest::Kind::Save,
                                                                    .folder = folder.path(),
                                                                    .suggestedName = name,
                                                                    .filters = FileTypesReports::All()},
                                                                   nullptr);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->path, folder.filePath("Batting.xls"));
        EXPECT_EQ(choice->filter, 4);
    }
}

TEST(ProgressWindow, ItCountsUpToItsMaximumAndCannotBeDismissed)
{
    wProgressBar window;
    window.ProgressBar1->setMaximum(2);
    window.Show();
    EXPECT_THAT(ClippedCaptions(window), IsEmpty());
    EXPECT_THAT(OverlappingControls(window), IsEmpty());
    window.Update(wProgressBar::kNextStep);
    EXPECT_EQ(window.ProgressBar1->value(), 1);
    window.Update(5);
    EXPECT_EQ(window.ProgressBar1->value(), 2);
    EXPECT_FALSE(window.close());
}

} // namespace
} // namespace quillory
