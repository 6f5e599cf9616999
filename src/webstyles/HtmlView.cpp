#include "webstyles/HtmlView.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QtDebug>

namespace quillory {

std::unique_ptr<HtmlView> CreateHtmlView(QWidget* parent)
{
    QLibrary module(QCoreApplication::applicationDirPath() + "/../lib/quillory/webview.so");
    const auto create =
        reinterpret_cast<decltype(&QuilloryNewHtmlView)>(module.resolve("QuilloryNewHtmlView"));
    if (!create) {
        qWarning().noquote() << module.errorString();
        return nullptr;
    }
    return std::unique_ptr<HtmlView>(create(parent));
}

} // namespace quillory
