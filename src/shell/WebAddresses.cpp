#include "shell/WebAddresses.h"

#include "platform/Files.h"
#include "shell/BuildSettings.h"

namespace quillory {

QUrl UserGuideAddress()
{
    return QUrl::fromLocalFile(ChildPath(ResourcesFolder(), "UserGuide.html"));
}

QUrl WebAddress(WebPage page)
{
    return UserGuideAddress().resolved(QUrl(BuildSettings::kWebAddresses.at(static_cast<size_t>(page))));
}

} // namespace quillory
