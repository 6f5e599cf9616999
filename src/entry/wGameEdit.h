// The "Game Information" dialog, which edits one game.
#pragma once

#include "platform/Database.h"
#include "toolkit/Dialog.h"

#include <QMap>

class QLineEdit;

namespace quillory {

class Label;
class MiniCalendar;

class wGameEdit : public Dialog {
    Q_OBJECT

public:
    explicit wGameEdit(QWidget* parent);

    // True once OK has written the game.
    bool pressedOK = false;

    // Call once before showing. The control of a column that the user has removed is disabled.
    void LoadObjects(Database& db, RowId game);

private:
    void AddTextControls();
    void AddDateControls();
    void ShowDate();
    void YearTyped(const QString& text);
    void SaveToDatabase();

    Database* m_db = nullptr;
    RowId m_gameID = 0;

    QMap<QString, QWidget*> m_controls; // by their columns; each is a text field or a combo box
    QWidget* GroupBox1 = nullptr;
    QLineEdit* MonthField = nullptr;
    QLineEdit* YearField = nullptr;
    MiniCalendar* miniCal = nullptr;
    Label* LongDateST = nullptr;
};

} // namespace quillory
