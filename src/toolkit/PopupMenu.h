// Popup menus, editable combo boxes, and menus that pop up at the mouse.
#pragma once

#include <QComboBox>
#include <QCursor>

#include <optional>

namespace quillory {

// Filling it selects nothing and raises nothing.
class PopupMenu : public QComboBox {
    Q_OBJECT

public:
    explicit PopupMenu(const QStringList& rows = {}, int selected = -1);

    void AddRow(const QString& text, const QVariant& tag = {});
    void AddRows(const QStringList& texts);
    void DeleteAllRows();

    int ListCount() const { return count(); }
    QString List(int row) const { return itemText(row); }
    QVariant RowTag(int row) const { return itemData(row); }
    QString Text() const { return currentText(); }

    int ListIndex() const { return currentIndex(); } // -1 for none
    void SetListIndex(int row);

    void showPopup() override;

signals:
    void Change(); // also from SetListIndex(), even for the same row

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void ChangeRowsQuietly(const std::function<void()>& change);
};

// A popup menu whose text can be typed. It completes nothing; editTextChanged() also comes from code.
class ComboBox : public PopupMenu {
    Q_OBJECT

public:
    explicit ComboBox(const QStringList& rows = {}, int selected = -1);

    void SetText(const QString& text);
};

struct PopupRow {
    QString text; // plain text
    bool checked = false;
    bool enabled = true;
    bool separator = false;

    static PopupRow Separator() { return {.text = {}, .separator = true}; }
};

// Shows a menu and returns the index of the chosen row. The menu swallows the release of a mouse button that
// is down on `pressed`, so that press is ended here.
std::optional<int> PopUpMenu(const QList<PopupRow>& rows, QWidget* pressed,
                             QPoint screenPoint = QCursor::pos());

namespace Globals {

QStringList ListArray(const PopupMenu& popup);

} // namespace Globals

} // namespace quillory
