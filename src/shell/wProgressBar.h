// The small window that shows how far some long work has got. Reach it through User().ShowProgress().
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"

#include <QPointer>
#include <QProgressBar>

namespace quillory {

// It blocks the application while the work runs, but never takes the keyboard, so that typing goes on where
// it was once the work has ended.
class wProgressBar : public Dialog {
    Q_OBJECT

public:
    static constexpr int kNextStep = -1;

    explicit wProgressBar(QWidget* parent = nullptr);
    ~wProgressBar() override;

    // Shows the window, painted, and returns at once. Without a parent it stays over the window in front.
    void Show();

    // Sets the value, or advances it by one, and lets the bar be redrawn. The value is not held to the bar's
    // range: above the maximum the bar is drawn full.
    void Update(int value);
    int Value() const { return m_value; }

    // Only the work's end takes the window away.
    void reject() override {}

    QProgressBar* ProgressBar1; // shows mere activity until it is given a maximum
    Label* action;

private:
    int m_value = 0;
    QPointer<QWidget> m_active; // the window that had the keyboard when the work began
};

} // namespace quillory
