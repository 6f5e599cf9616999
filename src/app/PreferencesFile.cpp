#include "app/PreferencesFile.h"

#include "model/Preferences.h"
#include "platform/Files.h"
#include "platform/UserInterface.h"

#include <QFileInfo>

namespace quillory {

void OpenApp()
{
    try {
        const QString file = ChildPath(PreferencesFolder(), "Quillory Preferences");
        const QString olderFile = ChildPath(PreferencesFolder(), "Baseball Quillory 3.0 Prefs");
        if (!QFileInfo::exists(file) && QFileInfo::exists(olderFile))
            ReplaceFile(file, ReadFile(olderFile));

        // A folder chosen since a window last closed has not reached the file yet.
        const QString folder = Globals::SystemPrefs().GetFolderItem("Default Folder");
        Globals::SystemPrefs() = FileClass::FromFile(file);
        if (!folder.isEmpty())
            QuilloryGlobals::DefaultDirectorySet(folder);
    } catch (const Error&) {
        MsgBox("ERROR: Problem in OpenApp function.");
    }
}

} // namespace quillory
