// A text field in which only digits and points can be typed. What is pasted or set is not filtered.
#pragma once

#include <QLineEdit>

namespace quillory {

class numberTextArea : public QLineEdit {
    Q_OBJECT

public:
    explicit numberTextArea(const QString& text = {});
};

} // namespace quillory
