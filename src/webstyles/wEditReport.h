// A sheet that asks for one or two texts. Its caller words it before showing it.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"

#include <QLineEdit>

#include <array>

namespace quillory {

// exec() gives the action: 1 for OK, else 0.
class wEditReport : public Dialog {
    Q_OBJECT

public:
    explicit wEditReport(QWidget* parent);

    std::array<Label*, 2> labels;
    QLineEdit* efName;
    QLineEdit* efWebName;
};

} // namespace quillory
