#include "shell/DynamicMenuItems.h"

#include "model/DocumentHost.h"
#include "platform/Files.h"
#include "shell/RecentFilesMgr.h"
#include "shell/WindowMenuManager.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QPointer>

namespace quillory {
namespace {

void OpenRecent(const QString& file)
{
    if (QuilloryGlobals::IsFileOpen(file))
        return;
    QFileOpenEvent request(file);
    QCoreApplication::sendEvent(qApp, &request);
}

// A modal window has the menus too, but nothing in them may lead away from it.
bool MayLeaveWindow()
{
    const QWidget* window = QApplication::activeWindow();
    return !window || !window->isModal();
}

} // namespace

QList<DynamicMenuItem> RecentMenuItems()
{
    QList<DynamicMenuItem> items;
    for (const QString& file : QStringList(RecentFilesMgr::Items())) {
        if (QFileInfo::exists(file))
            items.append({QFileInfo(file).fileName(), [file] { OpenRecent(file); }, MayLeaveWindow()});
        else
            RecentFilesMgr::Remove(file);
    }
    return items;
}

QList<DynamicMenuItem> WindowMenuItems()
{
    QList<DynamicMenuItem> items;
    for (const QPointer<QWidget> window : WindowMenuManager::Windows()) {
        const auto show = [window] {
            if (window)
                WindowMenuManager::Show(*window);
        };
        items.append({window->windowTitle(), show, MayLeaveWindow()});
    }
    return items;
}

bool QuilloryGlobals::IsFileOpen(const QString& file)
{
    for (QWidget* window : WindowMenuManager::Windows()) {
        const auto* host = dynamic_cast<DocumentHost*>(window);
        if (host && CanonicalPath(host->theFile()) == CanonicalPath(file)) {
            WindowMenuManager::Show(*window);
            return true;
        }
    }
    return false;
}

} // namespace quillory
