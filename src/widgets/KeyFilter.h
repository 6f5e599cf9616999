// Keeps unwanted characters from being typed into a field.
#pragma once

#include <QChar>

#include <functional>

class QWidget;

namespace quillory {

// Only keys that type a character are asked about: shortcuts and the keys that move or delete keep working,
// and what is pasted or set is not filtered.
void FilterTypedCharacters(QWidget& field, std::function<bool(QChar)> accepts);

} // namespace quillory
