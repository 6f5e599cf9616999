// A flat, bevelled button with an icon and a caption at given offsets.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace quillory {

// It raises QAbstractButton's pressed() and clicked(). The caption takes the widget's font. Like the icon
// button it is for the mouse only: it never takes the keyboard, and passes on a key that reaches it.
class placardButton : public QAbstractButton {
    Q_OBJECT

public:
    placardButton();

    int iconDX = 0;
    int iconDY = 0;
    int captionDX = 0;
    int captionDY = 0;
    QColor textColor = Qt::black;
    QColor textColorDown = Qt::black;
    bool invertTextColor = true; // when down, in place of textColorDown

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption); // plain text, cut off at the button's edge
    void setIcons(const QPixmap& up, const QPixmap& down);

    // A sticky button stays down until it is clicked again.
    void setSticky(bool sticky) { m_sticky = sticky; }
    bool value() const { return isChecked(); }
    void setValue(bool down) { setChecked(down); }

    // 0 raised, 1 white lines, 2 grey lines, 3 from now on only the icon.
    void SetButtonStyle(int style);

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QPixmap m_icon;
    QPixmap m_iconDown;
    int m_bevel = 0;
    bool m_iconOnly = false;
    bool m_sticky = false;
};

} // namespace quillory
