// The preview window: it shows one web page and follows no link.
#pragma once

#include "shell/WindowMenuWindow.h"
#include "webstyles/HtmlView.h"

namespace quillory {

class wViewer : public WindowMenuWindow {
    Q_OBJECT

public:
    // Each returns once the user has dismissed the window, or false at once when it cannot be shown. The
    // window's bounds are kept in the document.
    [[nodiscard]] static bool ShowPage(const QString& html, Database& db, QWidget* parent);
    [[nodiscard]] static bool ShowAddress(const QUrl& url, Database& db, QWidget* parent);

    bool CancelLoadingPage() const { return m_cancelLoadingPage; }

private:
    wViewer(std::unique_ptr<HtmlView> view, QWidget* parent);

    std::unique_ptr<HtmlView> m_view;
    bool m_cancelLoadingPage = false;
};

} // namespace quillory
