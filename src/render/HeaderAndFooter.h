// The two texts that a document prints on every sheet. Their editors store each change at once, so what is
// loaded here is what they show.
#pragma once

#include "platform/Database.h"
#include "render/StyledText.h"

namespace quillory {

enum class PageText { Header, Footer };

StyledText LoadPageText(Database& db, PageText which);
void StorePageText(Database& db, PageText which, const StyledText& text);

} // namespace quillory
