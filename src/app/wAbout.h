// The About window.
#pragma once

#include "toolkit/Dialog.h"

namespace quillory {

class wAbout : public Dialog {
    Q_OBJECT

public:
    wAbout();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddRectangle(Frame frame, const QColor& fill);
    void AddTitle(Frame frame, const QColor& color);
};

} // namespace quillory
