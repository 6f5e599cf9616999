// The web view module: HtmlView on Qt WebEngine. It uses nothing else of the program.
#include "webstyles/HtmlView.h"

#include <QQuickWindow>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

#include <mutex>

namespace quillory {
namespace {

// Lets through the page itself, and what it takes from the web, such as a club's logo.
class RequestFilter : public QWebEngineUrlRequestInterceptor {
public:
    QUrl page;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        static const QStringList schemes = {"http", "https", "data", "blob"};
        const QUrl url = request.requestUrl();

        // The engine does not hold a local page's script to the same-origin rule.
        const bool scriptOfLocalPage =
            page.isLocalFile() && request.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeXhr;
        if (scriptOfLocalPage || (url != page && !schemes.contains(url.scheme())))
            request.block(true);
    }
};

class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile& profile, const HtmlView& view) : QWebEnginePage(&profile), m_view(view) {}

protected:
    bool acceptNavigationRequest(const QUrl&, NavigationType, bool) override
    {
        return !m_view.CancelLoad || !m_view.CancelLoad();
    }

private:
    const HtmlView& m_view;
};

// New windows and downloads need a handler that accepts them, and there is none.
class WebEngineView : public HtmlView {
public:
    explicit WebEngineView(QWidget* parent) : m_page(m_profile, *this), m_view(parent)
    {
        m_profile.setUrlRequestInterceptor(&m_filter);
        QWebEngineSettings* settings = m_page.settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

        m_view.setPage(&m_page);
        m_view.setContextMenuPolicy(Qt::NoContextMenu);
        m_view.setAcceptDrops(false);
        QObject::connect(&m_page, &QWebEnginePage::loadFinished, &m_view, [this](bool completed) {
            if (completed && DocumentComplete)
                DocumentComplete();
        });
    }

    QWidget* Widget() override { return &m_view; }

    void Load(const QUrl& url) override
    {
        m_filter.page = url;
        m_page.load(url);
    }

    void Edit(EditCommand command) override
    {
        m_view.setFocus(); // the engine edits only in a focused frame
        switch (command) {
        case EditCommand::Cut:
            return m_page.triggerAction(QWebEnginePage::Cut);
        case EditCommand::Copy:
            return m_page.triggerAction(QWebEnginePage::Copy);
        case EditCommand::Paste:
            return m_page.triggerAction(QWebEnginePage::Paste);
        case EditCommand::Clear:
            return m_page.runJavaScript("document.execCommand('delete')");
        case EditCommand::SelectAll:
            return m_page.triggerAction(QWebEnginePage::SelectAll);
        }
    }

private:
    RequestFilter m_filter;
    QWebEngineProfile m_profile; // off the record, since it has no name
    Page m_page;
    QWebEngineView m_view;
};

void StartEngine()
{
    // The engine's sandbox refuses to run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // Linked into the program, the engine would do this at launch. The program shares no OpenGL context, so
    // the engine draws without one (and says so on its first start); tables need none.
    QtWebEngineQuick::initialize();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace

HtmlView* QuilloryNewHtmlView(QWidget* parent)
{
    static std::once_flag started;
    std::call_once(started, StartEngine);
    return new WebEngineView(parent);
}

} // namespace quillory
