// A small button that shows only a picture.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Pictures.h"

namespace quillory {

class IconButton : public BevelButton {
public:
    explicit IconButton(const QPixmap& picture)
    {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        setAutoRaise(true);
        setIcon(picture);
        setIconSize(picture.size());
    }
};

} // namespace quillory
