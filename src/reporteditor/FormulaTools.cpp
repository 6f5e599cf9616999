#include "reporteditor/FormulaTools.h"

#include "platform/Command.h"
#include "reporteditor/FormulaField.h"
#include "toolkit/Holder.h"
#include "toolkit/ListFilling.h"

namespace quillory {
namespace {

struct Operator {
    int left;
    int width;
    const char* name;
    const char* caption;
    const char* inserts;
    const char* helpTag = "";
};

// Dividing goes by way of 1.0, or the engine would drop the fraction of two whole numbers.
constexpr Operator kOperators[] = {
    {269, 18, "bResult0", "+", "+"},
    {288, 18, "bResult1", "-", "-"},
    {307, 18, "bResult4", "*", "*", "Adds multiplier to formula"},
    {326, 18, "bResult5", "/", "*1.0/", "Adds divider to formula"},
    {345, 42, "bResult3", "sum()", "sum()", "Adds sum to formula"},
    {389, 18, "bResult2", "||", "||", "Concatenates strings"},
    {412, 40, "bResult6", "Link", "#link#", "Adds Link to formula"},
};

struct Table {
    int left;
    int width;
    const char* name;
    const char* alias;
};

// The statistics have the longest names, and a scroll bar beside them.
constexpr Table kTables[] = {
    {398, 124, "Players", "p."}, {529, 124, "Games", "g."}, {660, 169, "Stats", "s."}};

Listbox* AddList(Holder& page, const QString& title, int left, int width, const QStringList& headings,
                 const QString& widths)
{
    page.Add<Label>("st" + title, {left, 199, width, 18}, Lock::None, title, Qt::AlignHCenter,
                    kSmallTextSize);
    auto* list = page.Add<Listbox>("lb" + title, {left, 217, width, 235}, Lock::TopBottom, headings, widths);
    list->SetTextSize(kSmallTextSize);
    return list;
}

} // namespace

FormulaTools::FormulaTools(Database& db, Holder& page, QWidget& group) : QObject(&page), m_db(db)
{
    using enum Lock;
    page.AddIn<Label>(&group, "stResult", {269, 73, 51, 19}, None, "Result", Qt::AlignLeft, kSmallTextSize);
    efFormula = page.AddIn<FormulaField>(&group, "efFormula", {269, 92, 515, 77}, LeftRight);
    auto* bTest = page.AddIn<BevelButton>(&group, "bTest", {786, 92, 36, 18}, Right, "Test");
    auto* bClear = page.AddIn<BevelButton>(&group, "bClear", {786, 113, 18, 18}, Right, "X");
    bClear->setToolTip("Clear Contents");
    AddOperators(page, group);
    // Two lines beside the operators, down to the group's edge, for a message that names the column.
    fieldStatus = page.AddIn<MultiLineLabel>(&group, "fieldStatus", {453, 171, 329, 26}, Right, QString(),
                                             Qt::AlignRight, kSmallTextSize);
    AddLists(page);

    ConnectCommand(bTest, &BevelButton::clicked, this, &FormulaTools::Test);
    connect(bClear, &BevelButton::clicked, efFormula, &FormulaField::clear);
}

void FormulaTools::AddOperators(Holder& page, QWidget& group)
{
    for (const Operator& each : kOperators) {
        auto* button = page.AddIn<BevelButton>(&group, each.name, {each.left, 171, each.width, 18},
                                               Lock::None, each.caption);
        button->setToolTip(each.helpTag);
        connect(button, &BevelButton::clicked, this, [this, text = QString(each.inserts)] {
            efFormula->AddToField(text);
            if (text.endsWith(u"()"))
                efFormula->moveCursor(QTextCursor::PreviousCharacter);
        });
    }
}

void FormulaTools::AddLists(Holder& page)
{
    lbFavorites = AddList(page, "Favorites", 256, 135, {"Field"}, {});
    lbFavorites->setToolTip("Click on an item below to add it to the fields above");
    lbFavorites->hooks.takeCellClick = [this](int row, int) {
        emit FavoriteChosen(m_favorites.value(row));
        return false;
    };

    for (const Table& table : kTables) {
        Listbox* list = AddList(page, table.name, table.left, table.width, {"Name", "Type"}, ",44");
        list->setToolTip("Click on an item below to add it to the result field above");
        list->hooks.takeCellClick = [this, list, table](int row, int) {
            efFormula->AddToField(table.alias + list->Cell(row, 0));
            return false;
        };
        m_tableLists << list;
    }
}

void FormulaTools::LoadTables()
{
    for (int index = 0; const Table& table : kTables)
        DatabaseGlobals::PopulateListFromSchema(*m_tableLists[index++], m_db.FieldSchema(table.name));
}

void FormulaTools::FillFavoritesList(const QList<Favorite>& favorites)
{
    m_favorites = favorites;
    lbFavorites->DeleteAllRows();
    for (const Favorite& favorite : favorites)
        lbFavorites->AddRow({favorite.name});
}

void FormulaTools::EnableLists(bool enabled)
{
    lbFavorites->setEnabled(enabled);
    for (Listbox* list : std::as_const(m_tableLists))
        list->setEnabled(enabled);
}

void FormulaTools::Test()
{
    if (!testCurrent)
        return;
    const FormulaTest test = testCurrent();
    ShowStatus(*fieldStatus, test.message, test.valid);
}

void ShowStatus(Label& line, const QString& text, bool good)
{
    QFont font = line.font();
    font.setBold(true);
    line.setFont(font);

    QPalette palette = line.palette();
    palette.setColor(QPalette::WindowText, good ? QColor(0, 0x80, 0) : QColor(0x80, 0, 0));
    line.setPalette(palette);
    line.setText(text);
}

} // namespace quillory
