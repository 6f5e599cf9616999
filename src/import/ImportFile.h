// File > Import Quillory File: from the first question to the end of the wizard.
#pragma once

#include "model/DocumentHost.h"

#include <functional>

class QWidget;

namespace quillory {

// `refresh` is called when the tables may have changed.
void ImportFile(DocumentHost& host, QWidget& window, const std::function<void()>& refresh);

} // namespace quillory
