// The control that shows a web page, without a word of the engine behind it.
#pragma once

#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace quillory {

// A page can read no local file but its own, open no window and download nothing.
class HtmlView {
public:
    enum class EditCommand { Cut, Copy, Paste, Clear, SelectAll };

    virtual ~HtmlView() = default;

    // Belongs to the view, which must therefore be destroyed before the widget's parent.
    virtual QWidget* Widget() = 0;

    // A local file, whose name must end in ".htm" or ".html", or a web address.
    virtual void Load(const QUrl& url) = 0;
    virtual void Edit(EditCommand command) = 0;

    std::function<bool()> CancelLoad; // asked before each page is loaded; true refuses it
    std::function<void()> DocumentComplete;
};

// The engine weighs several times as much as the rest of the program. So it lies in a module of its own,
// which the first call loads. Nothing when that fails.
std::unique_ptr<HtmlView> CreateHtmlView(QWidget* parent);

// The module's one entry.
extern "C" Q_DECL_EXPORT HtmlView* QuilloryNewHtmlView(QWidget* parent);

} // namespace quillory
