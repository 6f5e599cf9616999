// The sheet that tells of a failure of the FTP connection.
#pragma once

#include "toolkit/Dialog.h"

namespace quillory {

class ErrorWin : public Dialog {
    Q_OBJECT

public:
    // It grows to hold the message, which is the server's and may be long.
    ErrorWin(QWidget* parent, const QString& title, const QString& message);
};

} // namespace quillory
