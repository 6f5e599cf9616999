// The small window that shows how far some long work has got. Reach it through User().ShowProgress().
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"

#include <QProgressBar>

namespace quillory {

// It never takes the keyboard, so that typing goes on where it was.
class wProgressBar : public Dialog {
    Q_OBJECT

public:
    static constexpr int kNextStep = -1;

    explicit wProgressBar(QWidget* parent = nullptr);

    // Shows the window and returns at once.
    void Show();

    // Sets the bar's value, or advances it, and redraws it.
    void Update(int value);

    // Only the work's end takes the window away.
    void reject() override {}

    QProgressBar* ProgressBar1; // shows mere activity until it is given a maximum
    Label* action;
};

} // namespace quillory
