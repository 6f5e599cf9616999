// An editor of styled text, which can also show a small subset of HTML and follow its links.
#pragma once

#include "render/HtmlSubset.h"
#include "render/StyledText.h"

#include <QTextEdit>

namespace quillory {

class HTMLField : public QTextEdit {
    Q_OBJECT

public:
    explicit HTMLField(QWidget* parent = nullptr);

    StyledText GetStyledText() const;
    void SetStyledText(const StyledText& text);
    void SetCentered();

    // The style at the insertion point. The setters change the selection, or what is typed next.
    TextStyle SelStyle() const;
    void SetSelTextFont(const QString& font);
    void SetSelTextSize(int size);

    // Replaces the text, its styles and the field's colours.
    void Render(const QString& html);
    void ClearAll();

signals:
    void GotTitle(const QString& title);
    void LinkClicked(const QString& target); // the insertion point entered a link that leads elsewhere

private:
    void DoStyles();
    void FollowLinks();
    void ScrollToAnchor(const QString& name);

    RenderedHtml m_page; // editing does not move its ranges
    bool m_nowRendering = false;
};

} // namespace quillory
