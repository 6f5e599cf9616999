// The sheet that asks which kind of document is to be imported, and whether to erase first.
#pragma once

#include "toolkit/Dialog.h"

#include <QCheckBox>
#include <QRadioButton>

#include <array>

namespace quillory {

class wTakeAction : public Dialog {
    Q_OBJECT

public:
    explicit wTakeAction(QWidget* parent);

    std::array<QRadioButton*, 2> rbOption; // a 2.x file, a 3.x file
    QCheckBox* cbCheck;                    // erase the current contents
    bool SelectedOK = false;
};

} // namespace quillory
