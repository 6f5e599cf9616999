// The style editor. The document gets the edited sheet only on Save.
#pragma once

#include "model/DocumentHost.h"
#include "shell/WindowMenuWindow.h"
#include "webstyles/CSSengine.h"

class QCheckBox;

namespace quillory {

class AutoButton;
class Label;
class Listbox;
class PaneSplitter;
class PropertyList;

class wCSS : public WindowMenuWindow {
    Q_OBJECT

public:
    // Opens on the document's style sheet, as the user last left the window.
    wCSS(DocumentHost& host, QWidget* parent);

    // Shows the editor until the user leaves it, and then stores its own settings whichever way that was.
    void Run();

private:
    void AddControls();
    void splitterCSS_Open();

    void LoadListbox();
    void LoadStyleProperties();
    bool lbProperties_CellClick(int row, int column);

    void bAddStyle_Action();
    void bDeleteStyle_Action();
    void bAddProp_Action();
    void bDeleteProp_Action();
    void bReset_Action();
    void bPreview_Action();
    void bSave_Action();

    DocumentHost& m_host;
    CSSengine m_sheet; // the lists' rows are its indexes, so they never sort

    AutoButton* bDeleteStyle = nullptr;
    AutoButton* bAddProp = nullptr;
    AutoButton* bDeleteProp = nullptr;
    QCheckBox* cbColor = nullptr;
    Listbox* lbStyleNames = nullptr;
    PaneSplitter* splitterCSS = nullptr;
    PropertyList* lbProperties = nullptr;
    Label* stComment = nullptr;
};

} // namespace quillory
