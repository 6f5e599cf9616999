// What can be typed as a column's name and as its width. What is pasted or set is not filtered.
#pragma once

#include <QLineEdit>

class QComboBox;

namespace quillory {

// A text field for the letters A to Z and the digits, and for whatever else its owner allows.
class numbersLetters : public QLineEdit {
    Q_OBJECT

public:
    numbersLetters();

    bool allowSpaces = false;
    bool allowFirstCharNumber = false;
    QString allowCharacters;

private:
    bool Accepts(QChar typed) const;
};

// Digits and points, and after the first place also "*" and "%".
void AcceptOnlyWidths(QComboBox& box);

} // namespace quillory
