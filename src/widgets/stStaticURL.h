// A label that is a link: it opens an address in the user's browser.
#pragma once

#include "toolkit/Controls.h"

namespace quillory {

class stStaticURL : public Label {
    Q_OBJECT

public:
    explicit stStaticURL(const QString& text, QString url = {}, Qt::Alignment horizontal = Qt::AlignLeft);

    QString URL; // when empty, the label's own text is the address

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetActive(bool active);
};

} // namespace quillory
