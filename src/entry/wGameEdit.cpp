#include "entry/wGameEdit.h"

#include "entry/MiniCalendar.h"
#include "entry/rules/Games.h"
#include "grids/rules/CellRules.h"
#include "platform/Command.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "toolkit/Controls.h"
#include "toolkit/PopupMenu.h"
#include "widgets/numberTextArea.h"

#include <QGroupBox>
#include <QLineEdit>

namespace quillory {
namespace {

QLineEdit* FieldOf(QWidget* control)
{
    const auto* combo = qobject_cast<QComboBox*>(control);
    return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
}

} // namespace

wGameEdit::wGameEdit(QWidget* parent) : Dialog("Game Information", {447, 314}, parent)
{
    AddTextControls();
    AddDateControls();
    auto* bCancel = Add<QPushButton>("bCancel", {263, 276, 80, 24}, Lock::None, "Cancel");
    auto* bOK = Add<QPushButton>("bOK", {355, 276, 80, 24}, Lock::None, "OK");

    HideCloseBox();
    SetCancelButton(bCancel);
    bOK->setDefault(true);
    ConnectCommand(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    ConnectCommand(bOK, &QPushButton::clicked, this, [this] {
        SaveToDatabase();
        pressedOK = true;
        accept();
    });
}

void wGameEdit::AddTextControls()
{
    int top = 16 - 31;
    const auto nextRow = [&](const QString& label) {
        top += 31;
        if (!label.isEmpty())
            Add<Label>("StaticText1", {6, top, 104, 24}, Lock::None, label, Qt::AlignRight);
        return Frame{116, top, 148, 24};
    };
    const auto field = [&](const QString& name, const QString& label) {
        return Add<QLineEdit>(name, nextRow(label), Lock::None);
    };
    const auto combo = [&](const QString& name, const QString& label, const QStringList& rows) {
        return Add<ComboBox>(name, nextRow(label), Lock::None, rows);
    };

    m_controls["GameNo"] = Add<numberTextArea>("efGameNumber", nextRow("Game Number:"), Lock::None);
    m_controls["GameType"] =
        combo("cbGameType", "Game Type:", {"Exhibition", "Non-League", "League", "Post-Season"});
    m_controls["StartTime"] = field("efTime", "Start Time:");
    m_controls["DayOrNight"] = combo("cbDayOrNight", "", {"Day", "Night"});
    m_controls["Location"] = combo("cbLocation", "Location:", {"Home", "Away", "Neutral"});
    m_controls["Opponent"] = field("efOpponent", "Opponent:");
    m_controls["Result"] = combo("cbResult", "Result:", {"Won", "Lost", "Cancelled"});
    m_controls["Score"] = field("efScore", "Score:");
}

void wGameEdit::AddDateControls()
{
    GroupBox1 = Add<QGroupBox>("GroupBox1", {277, 18, 158, 239}, Lock::None, "Date of Game");
    MonthField = AddIn<QLineEdit>(GroupBox1, "MonthField", {310, 47, 92, 23}, Lock::None);
    YearField = AddIn<QLineEdit>(GroupBox1, "YearField", {310, 75, 92, 23}, Lock::None);
    miniCal = AddIn<MiniCalendar>(GroupBox1, "miniCal", {291, 107, 130, 113}, Lock::None);
    LongDateST = AddIn<Label>(GroupBox1, "LongDateST", {281, 227, 150, 22}, Lock::None, "", Qt::AlignHCenter);

    const auto stepper = [this](const QString& name, int left, int top, const QString& arrow, auto step) {
        auto* button = AddIn<BevelButton>(GroupBox1, name, {left, top, 19, 19}, Lock::None, arrow);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &BevelButton::clicked, miniCal, step);
    };
    stepper("MonthDecrease", 287, 49, "⇠", &MiniCalendar::MonthDecrease);
    stepper("MonthIncrease", 406, 49, "⇢", &MiniCalendar::MonthIncrease);
    stepper("YearDecrease", 287, 77, "⇠", &MiniCalendar::YearDecrease);
    stepper("YearIncrease", 406, 77, "⇢", &MiniCalendar::YearIncrease);

    MonthField->setReadOnly(true);
    MonthField->setAlignment(Qt::AlignCenter);
    YearField->setMaxLength(4);
    YearField->setAlignment(Qt::AlignCenter);
    connect(YearField, &QLineEdit::textEdited, this, &wGameEdit::YearTyped);
    connect(miniCal, &MiniCalendar::DateChanged, this, &wGameEdit::ShowDate);
    ShowDate();
}

void wGameEdit::ShowDate()
{
    const QDate date = miniCal->CurrentDate();
    MonthField->setText(miniCal->MonthStr());
    if (const QString year = QString::number(date.year()); year != YearField->text())
        YearField->setText(year); // which would move the caret
    LongDateST->setText(AbbreviatedDate(date));
}

void wGameEdit::YearTyped(const QString& text)
{
    if (text.size() == 4 && LeadingNumber(text) > 1600)
        miniCal->SetTheYear(LeadingInt(text));
}

void wGameEdit::LoadObjects(Database& db, RowId game)
{
    m_db = &db;
    m_gameID = game;
    const RecordSet games = db.Query("SELECT * FROM Games WHERE ID = ?", game);
    for (const auto& [column, control] : m_controls.asKeyValueRange()) {
        control->setEnabled(games.FieldIndex(column) >= 0);
        FieldOf(control)->setText(games[0][column].Text());
    }
    GroupBox1->setEnabled(games.FieldIndex("GameDate") >= 0);
    miniCal->SetCurrentDate(ReadDate(games[0]["GameDate"].Text()).value_or(QDate::currentDate()));
}

void wGameEdit::SaveToDatabase()
{
    QMap<QString, Value> values;
    for (const auto& [column, control] : m_controls.asKeyValueRange()) {
        if (control->isEnabled())
            values[column] = FieldOf(control)->text();
    }
    if (GroupBox1->isEnabled())
        values["GameDate"] = SqlDate(miniCal->CurrentDate());
    Games::UpdateGame(*m_db, m_gameID, values);
}

} // namespace quillory
