#include "model/db/Variables.h"
#include "model/util/MessageBoxes.h"
#include "platform/Files.h"
#include "shell/DialogUser.h"
#include "shell/FileTypes.h"
#include "shell/dPromptUserSheet.h"
#include "shell/wProgressBar.h"
#include "shell/wPromptForName.h"
#include "shell/wTakeAction.h"
#include "support/Gui.h"
#include "support/ProgressPictures.h"
#include "support/Test.h"
#include "support/TestHost.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace quillory {
namespace {

using testing::Not;

TEST(PromptSheet, AWarningFitsAndStoresItsBoxWhicheverButtonEndsIt)
{
    TestHost host;
    const QString message = QString("A message that needs more than three lines. ").repeated(5);
    // Only a choice that differs from the stored one changes the document.
    const struct {
        bool ticked;
        bool changes;
    } showings[] = {{false, false}, {true, true}, {true, false}, {false, true}};
    for (const auto& showing : showings) {
        const bool ticked = showing.ticked;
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
        EXPECT_EQ(QuilloryGlobals::MsgWarning(message, nullptr, host.quilloryDB(), "Quiet",
                                              ticked ? "Yes,Cancel" : ""),
                  showing.changes);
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

TEST_F(RealDialogs, ReturnPressesTheButtonThatTheQuestionPrefers)
{
    for (const Answer preferred : {Answer::Action, Answer::Cancel, Answer::Alternate}) {
        const WhenModal press([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
        const Question question{.message = "Replace it?",
                                .action = "Replace",
                                .cancel = "Cancel",
                                .alternate = "Keep Both",
                                .defaultAnswer = preferred};
        EXPECT_EQ(User().Ask(question, nullptr), preferred) << static_cast<int>(preferred);
    }
}

TEST_F(RealDialogs, AMessageNamingAVeryLongNameStillFitsTheScreen)
{
    const QString name = QString("Season").repeated(60) + ".qlx";
    const QString path = "/home/coach/" + QString("Folder/").repeated(40) + name;
    const WhenModal look([&](QWidget& box) {
        EXPECT_LE(box.width(), box.screen()->availableGeometry().width());
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text();
                EXPECT_LE(label->minimumSizeHint().width(), label->width()) << "a word that does not wrap";
            }
        }
        box.close();
    });
    (void)QuilloryGlobals::MsgBoxZk("The file '" + name + "' could not be opened.", nullptr, MessageKind::Ok,
                                    path);

    TestHost host;
    const WhenModal press([&](QWidget& sheet) {
        EXPECT_LE(sheet.width(), sheet.screen()->availableGeometry().width());
        const auto& message = dynamic_cast<dPromptUserSheet&>(sheet).stMessage;
        EXPECT_LE(message->heightForWidth(message->width()), message->height());
        EXPECT_LE(message->minimumSizeHint().width(), message->width()) << "a word that does not wrap";
        QTest::keyClick(&sheet, Qt::Key_Return);
    });
    (void)QuilloryGlobals::MsgWarning("Report '" + name + "' is empty.", nullptr, host.quilloryDB(), "Quiet",
                                      "");
}

// Thirty files that did not open, each named by a long path.
TEST_F(RealDialogs, AMessageTallerThanTheScreenScrollsAndKeepsItsButtonsInReach)
{
    QStringList lines;
    for (int file = 0; file < 30; ++file)
        lines << "/home/coach/" + QString("Seasons of the club/").repeated(6) +
                     QString("Team %1.qlx: ").arg(file) + "There is no such file.";
    const WhenModal look([&](QWidget& box) {
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_LE(box.frameGeometry().height(), screen.height());
        const auto& ok = *box.findChild<QPushButton*>();
        EXPECT_TRUE(screen.contains(QRect(ok.mapToGlobal(QPoint()), ok.size()))) << "the OK button";
        const auto* explanation = box.findChild<QLabel*>("qt_msgbox_informativelabel");
        ASSERT_TRUE(explanation);
        EXPECT_EQ(explanation->text().remove(QChar(0x200B)), lines.join(u'\n'));
        EXPECT_LE(explanation->heightForWidth(explanation->width()), explanation->height());
        box.close();
    });
    (void)QuilloryGlobals::MsgBoxZk("30 files could not be opened.", nullptr, MessageKind::Ok,
                                    lines.join(u'\n'));
}

TEST_F(RealDialogs, TheDesktopSaysWhetherItHadAProgramForAFileOrAddress)
{
    // As the desktop's opener answers: a program found and handed the file, none found, the one found
    // failed, and a program found that it runs until it is closed.
    const struct {
        const char* answer;
        bool opened;
    } openers[] = {{"exit 0", true}, {"exit 3", false}, {"exit 4", false}, {"/bin/sleep 3", true}};
    const QTemporaryDir desktop;
    const QByteArray path = qgetenv("PATH");
    const QScopeGuard restore([&] { qputenv("PATH", path); });
    qputenv("PATH", desktop.path().toUtf8());
    const QUrl guide = QUrl::fromLocalFile("/usr/share/doc/a guide/Guide.html#about");
    for (const auto& opener : openers) {
        ReplaceFile(desktop.filePath("xdg-open"),
                    QByteArray("#!/bin/sh\necho \"$1\" > \"$0.given\"\n") + opener.answer + '\n');
        QFile(desktop.filePath("xdg-open")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(user.OpenUrl(guide), opener.opened) << opener.answer;
        EXPECT_EQ(ReadFile(desktop.filePath("xdg-open.given")), guide.toEncoded() + '\n') << opener.answer;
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

TEST(ProgressWindow, IsPaintedAsItOpensBlocksTheApplicationAndKeepsEveryValue)
{
    const ProgressPictures seen;
    wProgressBar window;
    window.ProgressBar1->setMaximum(2);
    window.action->setText("Working");
    window.Show();
    ASSERT_THAT(seen.pictures, Not(IsEmpty()));
    EXPECT_EQ(seen.pictures.front().caption, "Working");
    EXPECT_TRUE(seen.pictures.front().blocksTheApplication);
    EXPECT_THAT(ClippedCaptions(window), IsEmpty());
    EXPECT_THAT(OverlappingControls(window), IsEmpty());

    const struct {
        int given;
        int value;
        int drawn;
    } steps[] = {{wProgressBar::kNextStep, 1, 1},
                 {wProgressBar::kNextStep, 2, 2},
                 {wProgressBar::kNextStep, 3, 2},
                 {0, 0, 0},
                 {7, 7, 2},
                 {wProgressBar::kNextStep, 8, 2},
                 {1, 1, 1}};
    for (const auto& step : steps) {
        window.Update(step.given);
        EXPECT_EQ(window.Value(), step.value) << step.given;
        EXPECT_EQ(seen.pictures.last().value, step.drawn) << step.given;
    }
    window.action->setText("Still working");
    window.Update(wProgressBar::kNextStep);
    EXPECT_EQ(seen.pictures.last().caption, "Still working");
    EXPECT_FALSE(window.close());
}

} // namespace
} // namespace quillory
