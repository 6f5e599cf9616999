#include "model/Preferences.h"

#include "platform/Files.h"

#include <QFileInfo>

namespace quillory {

FileClass& Globals::SystemPrefs()
{
    static FileClass store;
    return store;
}

QString Globals::DocumentKey()
{
    // An empty key would switch encryption off.
    const QString key = SystemPrefs().GetString("Document Key", {});
    return key.isEmpty() ? "MarigoldTesseract" : key;
}

QString QuilloryGlobals::DefaultDirectory()
{
    const QString folder = Globals::SystemPrefs().GetFolderItem("Default Folder");
    return QFileInfo(folder).isDir() ? folder : DocumentsFolder();
}

void QuilloryGlobals::DefaultDirectorySet(const QString& folder)
{
    Globals::SystemPrefs().SetFolderItem("Default Folder", folder);
}

} // namespace quillory
