// The small button that is only a picture. Its pressed and disabled looks are made from that picture.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace quillory {

// It raises QAbstractButton's pressed(), released() and clicked(); setCheckable() makes it a toggle. Pure
// white in the picture is a hole. It is for the mouse only: it never takes the keyboard, and a key that
// reaches it goes on to its parent, so Space cannot press it behind the user's back.
class AutoButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Type { Add = 1, Remove, ActionMenu, Help, Delete, Columns, Ok, Cancel };

    explicit AutoButton(Type type, const QString& helpTag = {});
    explicit AutoButton(const QPixmap& picture, const QString& helpTag = {});

    QPointer<QLabel> myText; // bold while the button looks pressed

    void Enable(bool enabled) { setEnabled(enabled); }

    // Shows the pressed look now, before a handler of pressed() goes on to wait for a menu.
    void DrawPressed() { repaint(); }

    static QPixmap makeDisabledIcon(const QPixmap& source);
    static QPixmap makePressedIcon(const QPixmap& source);

    QSize sizeHint() const override { return m_picture.size(); }

protected:
    bool hitButton(const QPoint& point) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Look { Enabled, Pressed, Disabled };

    bool LooksPressed() const { return isDown() || isChecked(); }
    void UpdateLabel();

    // Made when first drawn, once for all buttons with the same picture.
    QPixmap Picture(Look look) const;

    QPixmap m_picture;
};

} // namespace quillory
