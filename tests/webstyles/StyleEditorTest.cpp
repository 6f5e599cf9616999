#include "model/db/Variables.h"
#include "support/Gui.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "support/TestHost.h"
#include "webstyles/SupportFiles.h"
#include "webstyles/wCSS.h"
#include "widgets/PaneSplitter.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace quillory {
namespace {

class StyleEditor : public testing::Test {
protected:
    StyleEditor() { SupportFiles::Store(db, SupportFile::MasterStyles, kSheet); }

    // The editor is closed after `act`, unless that has left it.
    void Edit(const std::function<void()>& act)
    {
        wCSS window(host, nullptr);
        editor = &window;
        const WhenModal shown([&](QWidget&) { act(); });
        window.Run();
    }

    QAbstractButton& Button(const QString& name) { return Find<QAbstractButton>(*editor, name); }
    Listbox& Styles() { return Find<Listbox>(*editor, "lbStyleNames"); }
    Listbox& Properties() { return Find<Listbox>(*editor, "lbProperties"); }
    QString Stored() { return SupportFiles::Text(db, SupportFile::MasterStyles); }

    void Prompt(const QString& button, const QString& keys)
    {
        const WhenModal prompt([&](QWidget& sheet) {
            sheet.resize(1, 1);
            QCoreApplication::processEvents();
            EXPECT_THAT(ClippedCaptions(sheet), IsEmpty());
            EXPECT_THAT(OverlappingControls(sheet), IsEmpty());
            Type(keys);
        });
        Button(button).click();
    }

    static constexpr const char* kSheet =
        "/* Cells */ td { border: 1px solid #000000; padding: 2px } a { x: 1 }";
    ScriptedUser user;
    TestHost host;
    Database& db = host.quilloryDB();
    wCSS* editor = nullptr;
};

TEST_F(StyleEditor, AddsAndRemovesStylesAndProperties)
{
    Edit([&] {
        EXPECT_THAT(ClippedCaptions(*editor), IsEmpty());
        EXPECT_THAT(OverlappingControls(*editor), IsEmpty());
        ClickCell(Styles(), 1, 0);
        Button("bDeleteStyle").click();
        for (const char* name : {"bDeleteStyle", "bAddProp", "bDeleteProp"})
            EXPECT_FALSE(Button(name).isEnabled()) << name;

        Prompt("bAddStyle", "h1\n");
        Prompt("bAddStyle", "cancelled");
        ClickCell(Styles(), 1, 0);
        Prompt("bAddProp", "color\tred\n");
        ClickCell(Styles(), 0, 0);
        ClickCell(Properties(), 0, 0);
        Button("bDeleteProp").click();
        Button("bSave").click();
    });
    EXPECT_EQ(Stored(), "/* Cells */\ntd {\n\tpadding: 2px;\n}\n/*  */\nh1 {\n\tcolor: red;\n}\n");
    EXPECT_FALSE(host.saved);
}

TEST_F(StyleEditor, NoControlLiesOverAnotherAtTheSmallestSizeWhereverTheSplitterIs)
{
    Edit([&] {
        editor->resize(1, 1);
        ClickCell(Styles(), 0, 0);
        EXPECT_THAT(AtEverySplitterPosition(
                        *editor, [&] { return OverlappingControls(*editor) + ClippedCaptions(*editor); }),
                    IsEmpty());
    });
}

TEST_F(StyleEditor, StoredBoundsPartlyOffTheScreenComeBackOnIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    DatabaseGlobals::SetVariable(db, "CSS Styles Window",
                                 u"%1,%2,490,435"_qs.arg(screen.right() - 100).arg(screen.bottom() - 300));
    Edit([&] {
        EXPECT_TRUE(screen.contains(editor->frameGeometry()))
            << testing::PrintToString(editor->frameGeometry());
        EXPECT_EQ(editor->width(), 490);
    });
}

TEST_F(StyleEditor, APickedColourReplacesOnlyTheColourAndSaveTakesWhatIsBeingTyped)
{
    Edit([&] {
        ClickCell(Styles(), 0, 0);
        const WhenModal picker([](QWidget& dialog) {
            dynamic_cast<QColorDialog&>(dialog).setCurrentColor(Qt::red);
            dynamic_cast<QColorDialog&>(dialog).accept();
        });
        ClickCell(Properties(), 0, 1);

        ShowActive(*editor);
        DoubleClickCell(Properties(), 1, 1);
        Type("5px\n");
        EXPECT_TRUE(QTest::qWaitFor([&] { return Properties().Cell(1, 1) == "5px"; }));
        EXPECT_TRUE(editor->isVisible()) << "Return ends the edit, not the editor";
        DoubleClickCell(Properties(), 1, 1);
        Type("7px");
        Button("bSave").click();
    });
    EXPECT_THAT(Stored(), HasText("\tborder: 1px solid #FF0000;\n\tpadding: 7px;\n"));
}

TEST_F(StyleEditor, CancelDropsAResetButKeepsTheWindowAsItWasLeft)
{
    Edit([&] {
        Button("bReset").click();
        EXPECT_EQ(Styles().ListCount(), 2);
        user.answers << Answer::Action;
        Button("bReset").click();
        EXPECT_TRUE(ColumnTexts(Styles(), 0).contains(".tableheadings"));

        editor->setGeometry(10, 30, 760, 450);
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor->Content()->Width() == 760; }));
        Find<PaneSplitter>(*editor, "splitterCSS").setPosition(520);
        Button("cbColor").click();
        Button("bCancel").click();
    });
    EXPECT_EQ(Stored(), kSheet);
    EXPECT_TRUE(host.saved);

    Edit([&] {
        EXPECT_FALSE(Button("cbColor").isChecked());
        EXPECT_EQ(Styles().geometry().right() + 1, 520);
        EXPECT_EQ(Properties().width(), 205); // from the bar to 20 pixels before the edge
        EXPECT_EQ(Button("bAddProp").geometry(), QRect(536, 16, 23, 20));
    });
}

} // namespace
} // namespace quillory
