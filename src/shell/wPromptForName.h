// The sheet that asks for one name.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"

#include <QLineEdit>

#include <optional>

namespace quillory {

class wPromptForName : public Dialog {
    Q_OBJECT

public:
    explicit wPromptForName(QWidget* parent);

    // Shows the sheet with the proposal selected. Gives whatever was typed, even nothing, unless cancelled.
    static std::optional<QString> Ask(QWidget* parent, const QString& caption, const QString& proposal);

    QLineEdit* efName;
    Label* stCaption;
    bool save = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quillory
