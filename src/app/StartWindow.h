// The small window that carries the menu bar while no document is open.
#pragma once

#include <QMainWindow>

namespace quillory {

class StartWindow : public QMainWindow {
    Q_OBJECT

public:
    StartWindow();

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace quillory
