// The editor of the printed header or footer, with its style controls.
#pragma once

#include "render/HeaderAndFooter.h"

#include <QWidget>

class QComboBox;
class QToolButton;

namespace quillory {

class DocumentHost;
class HTMLField;

// Every change is stored at once and marks the document changed.
class PageTextEditor : public QWidget {
    Q_OBJECT

public:
    PageTextEditor(DocumentHost& host, PageText which, QWidget* parent = nullptr);

    // Writes the text into the document's variables, also when it is empty.
    void Store();

private:
    QToolButton* NewButton(const QString& name, const QString& caption);
    void ConnectControls();
    void ChooseColor();
    void ShowSelStyle();

    DocumentHost& m_host;
    PageText m_which;
    HTMLField* m_field;
    QComboBox* m_font;
    QComboBox* m_size;
    QToolButton* m_color;
    QToolButton* m_bold;
    QToolButton* m_italic;
    QToolButton* m_underline;
};

} // namespace quillory
