// The plain controls where Qt's own need other manners. QPushButton, QCheckBox, QRadioButton, QGroupBox,
// QLineEdit and QProgressBar serve as they are.
#pragma once

#include "toolkit/Look.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>

#include <optional>

namespace quillory {

// One line of plain text, never markup.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString& text = {}, Qt::Alignment horizontal = Qt::AlignLeft,
                   int textSize = kTextSize);

    // Shows as much of the text as its width has room for, ended by an ellipsis, and the whole in its
    // tooltip; also after each change of its width.
    void SetFittedText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();

    std::optional<QString> m_whole;
};

// Wraps from the top of its frame. Its frame may overlap other controls, so it lets clicks through.
class MultiLineLabel : public Label {
    Q_OBJECT

public:
    explicit MultiLineLabel(const QString& text = {}, Qt::Alignment horizontal = Qt::AlignLeft,
                            int textSize = kTextSize);
};

// A compact button with a small caption. A click leaves the focus where it is.
class BevelButton : public QToolButton {
    Q_OBJECT

public:
    explicit BevelButton(const QString& caption = {}, int textSize = kSmallTextSize);
};

// A thin line along the longer side of its frame.
class Separator : public QWidget {
    Q_OBJECT

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Several lines of text, plain unless setAcceptRichText() says otherwise. Tab leaves it.
class TextArea : public QTextEdit {
    Q_OBJECT

public:
    explicit TextArea(QWidget* parent = nullptr);

    // With LF for every line end. Unlike toPlainText() it keeps no-break spaces.
    QString Text() const;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

// A text as the caption of a button or menu item, in which "&" would otherwise mark an access key.
QString LiteralCaption(QString text);

namespace Globals {

// The longest pause within a double click, in sixtieths of a second.
int DoubleClickTime();

} // namespace Globals

} // namespace quillory
