#include "webstyles/wViewer.h"

#include "platform/Files.h"
#include "toolkit/MenuDispatch.h"

#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace quillory {

bool wViewer::ShowPage(const QString& html, Database& db, QWidget* parent)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return false;

    const QString path = folder.filePath("Quillory Temp.htm");
    try {
        ReplaceFile(path, html.toUtf8(), Sync::Later);
    } catch (const FileError&) {
        return false;
    }
    return ShowAddress(QUrl::fromLocalFile(path), db, parent);
}

bool wViewer::ShowAddress(const QUrl& url, Database& db, QWidget* parent)
{
    std::unique_ptr<HtmlView> view = CreateHtmlView(nullptr);
    if (!view)
        return false;

    const QString boundsVariable = "HTML Viewer Window";
    wViewer window(std::move(view), parent);
    window.RestoreBounds(db, boundsVariable);
    window.m_view->Load(url);
    window.ShowModal();
    window.StoreBounds(db, boundsVariable);
    return true;
}

wViewer::wViewer(std::unique_ptr<HtmlView> view, QWidget* parent)
    : WindowMenuWindow("Preview", {540, 480}, parent), m_view(std::move(view))
{
    setMinimumSize(160, 120); // Done stays whole below the page
    auto* frame = Content()->Add<QFrame>("PreviewHTML", {20, 14, 500, 414}, Lock::All);
    auto* bDone =
        Content()->Add<QPushButton>("bDone", {440, 440, 80, 20}, Lock::Right | Lock::Bottom, "Done");

    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins({});
    layout->addWidget(m_view->Widget());
    m_view->CancelLoad = [this] { return m_cancelLoadingPage; };
    m_view->DocumentComplete = [this] { m_cancelLoadingPage = true; };

    SetDefaultButton(bDone);
    connect(bDone, &QPushButton::clicked, this, &QWidget::hide);
    BindMenu(this, "FileClose", [this] { hide(); }).EnabledWhen([] { return true; });

    using enum HtmlView::EditCommand;
    const std::pair<const char*, HtmlView::EditCommand> editItems[] = {{"EditCut", Cut},
                                                                       {"EditCopy", Copy},
                                                                       {"EditPaste", Paste},
                                                                       {"EditClear", Clear},
                                                                       {"EditSelectAll", SelectAll}};
    for (const auto& item : editItems)
        BindMenu(this, item.first, [this, item] { m_view->Edit(item.second); }).EnabledWhen([] {
            return true;
        });
}

} // namespace quillory
