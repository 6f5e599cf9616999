// Edits the page template and the style sheet as plain text.
#pragma once

#include "model/DocumentHost.h"
#include "shell/WindowMenuWindow.h"
#include "toolkit/Controls.h"
#include "toolkit/PopupMenu.h"
#include "webstyles/SupportFiles.h"

namespace quillory {

// Not modal: make it with `new` and show it. It deletes itself when closed, and goes with the window of
// `parent`, which must be the host's.
class wTemplateEdit : public WindowMenuWindow {
    Q_OBJECT

public:
    wTemplateEdit(DocumentHost& host, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Draft {
        SupportFile file;
        QString text;
        bool changed = false; // here; only then may it replace what another editor has saved meanwhile
    };

    Draft& Selected() { return m_drafts[pmTemplate->ListIndex()]; }
    void ShowSelected();
    void efContents_TextChange();
    void bRevert_Action();
    void bDefault_Action();
    void bSave_Action();

    DocumentHost& m_host;
    QList<Draft> m_drafts; // in the popup's order
    TextArea* efContents;
    PopupMenu* pmTemplate;
};

} // namespace quillory
