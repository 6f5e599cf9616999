#include "model/db/Variables.h"
#include "support/Gui.h"
#include "support/Test.h"
#include "support/TestHost.h"
#include "webstyles/wTemplateEdit.h"

#include <QPushButton>
#include <QTest>

namespace quillory {
namespace {

using enum SupportFile;

class TemplateEditor : public testing::Test {
protected:
    TemplateEditor()
    {
        SupportFiles::Store(db, ReportTemplate, "page");
        SupportFiles::Store(db, MasterStyles, "sheet");
        editor = new wTemplateEdit(host, &document);
        ShowActive(*editor);
    }

    void Choose(int row) { Find<PopupMenu>(*editor, "pmTemplate").SetListIndex(row); }
    void Click(const QString& button) { Find<QPushButton>(*editor, button).click(); }
    QString Shown() { return Find<TextArea>(*editor, "efContents").Text(); }
    QStringList Stored()
    {
        return {SupportFiles::Text(db, ReportTemplate), SupportFiles::Text(db, MasterStyles)};
    }

    TestHost host;
    Database& db = host.quilloryDB();
    QWidget document;
    QPointer<wTemplateEdit> editor;
};

TEST_F(TemplateEditor, KeepsTheEditsOfBothTextsUntilSave)
{
    EXPECT_THAT(ClippedCaptions(*editor), IsEmpty());
    EXPECT_THAT(OverlappingControls(*editor), IsEmpty());
    const QSize size = editor->size();
    editor->resize(1, 1);
    QCoreApplication::processEvents();
    EXPECT_THAT(OverlappingControls(*editor) + ClippedCaptions(*editor), IsEmpty());
    editor->resize(size);
    Type("my\n");
    Choose(1);
    Click("bDefault");
    Choose(0);
    EXPECT_EQ(Shown(), "my\npage");
    EXPECT_THAT(Stored(), ElementsAre("page", "sheet"));

    Click("bSave");
    EXPECT_THAT(Stored(), ElementsAre("my\npage", SupportFiles::DefaultText(MasterStyles)));
    EXPECT_FALSE(host.saved);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor; }));
}

TEST_F(TemplateEditor, SaveLeavesWhatAnotherEditorSavedUnlessItWasChangedHere)
{
    Type("x");
    Click("bRevert");
    EXPECT_EQ(Shown(), "page");
    Choose(1);
    SupportFiles::Store(db, ReportTemplate, "newer page");
    SupportFiles::Store(db, MasterStyles, "newer sheet");

    Click("bSave");
    EXPECT_THAT(Stored(), ElementsAre("newer page", "newer sheet"));
}

TEST_F(TemplateEditor, EscapeStoresOnlyTheBounds)
{
    Type("x");
    Press(Qt::Key_Escape);
    EXPECT_THAT(Stored(), ElementsAre("page", "sheet"));
    EXPECT_TRUE(host.saved);
    EXPECT_TRUE(DatabaseGlobals::HasVariable(db, "wTemplateEdit Window"));
}

} // namespace
} // namespace quillory
