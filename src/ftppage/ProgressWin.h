// The sheet that shows what the FTP connection is doing.
#pragma once

#include "toolkit/Dialog.h"

class QProgressBar;

namespace quillory {

class Label;

class ProgressWin : public Dialog {
    Q_OBJECT

public:
    explicit ProgressWin(QWidget* parent);

    void Update(const QString& task, const QString& progress);
    void Transfer(qint64 done, qint64 total); // a total below `done` is unknown

    // Hides the sheet and makes it ready for the next work.
    void Hide();

signals:
    void AbortRequested(); // by the button, Escape or the close box

private:
    Label* TaskField;
    Label* ProgressField;
    QProgressBar* TransferBar;
    Label* TransferDetails;
    QPushButton* AbortButton;
};

} // namespace quillory
