// The dialog that asks which sport a new document is for.
#pragma once

#include "toolkit/Dialog.h"

namespace quillory {

class wNewFile : public Dialog {
    Q_OBJECT

public:
    static constexpr int kCancel = -1;
    static constexpr int kOpen = 0; // an existing document instead

    wNewFile();

    // One of those two, or the number of a Sport.
    int SportSelection = kCancel;

private:
    void Finish(int selection);
};

} // namespace quillory
