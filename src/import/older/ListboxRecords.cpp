#include "import/older/ListboxRecords.h"

#include "model/util/Strings.h"
#include "platform/Numbers.h"
#include "platform/UserInterface.h"
#include "toolkit/ControlState.h"

namespace quillory {
namespace {

// Files store the numbers.
enum class TagKind { None = 0, Integer = 2, Double = 5, Date = 7, Text = 8, Other = 9, Boolean = 11 };

QString TagKey(const QString& name, int row, int column)
{
    return FileClass::CellKey(name + " CellTag", row, column);
}

QString KindKey(const QString& name, int row, int column)
{
    return FileClass::CellKey(name + " CellTagType", row, column);
}

TagKind SetListboxCellTag(FileClass& store, const QString& key, const QVariant& tag)
{
    switch (tag.typeId()) {
    case QMetaType::UnknownType:
        return TagKind::None;
    case QMetaType::Int:
        store.SetInteger(key, tag.toInt());
        return TagKind::Integer;
    case QMetaType::Double:
        store.SetDouble(key, tag.toDouble());
        return TagKind::Double;
    case QMetaType::QDateTime:
        store.SetDate(key, tag.toDateTime());
        return TagKind::Date;
    case QMetaType::QString:
        store.SetString(key, tag.toString());
        return TagKind::Text;
    case QMetaType::Bool:
        store.SetBoolean(key, tag.toBool());
        return TagKind::Boolean;
    default:
        return TagKind::Other;
    }
}

QVariant GetListboxCellTag(const FileClass& store, const QString& name, int row, int column)
{
    const QString key = TagKey(name, row, column);
    switch (static_cast<TagKind>(store.GetInteger(KindKey(name, row, column), 0))) {
    case TagKind::Integer:
        return store.GetInteger(key, 0);
    case TagKind::Double:
        return store.GetDouble(key, 0);
    case TagKind::Date:
        return store.GetDate(key, QDateTime::currentDateTime());
    case TagKind::Text:
        return store.GetString(key);
    case TagKind::Boolean:
        return store.GetBoolean(key, false);
    default:
        return {};
    }
}

void ForEachCell(int rows, int columns, const std::function<void(int row, int column)>& visit)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            visit(row, column);
    }
}

void RestoreShell(const FileClass& store, const QString& name, EditListbox& grid)
{
    const int columns = store.GetCount(name + " NCols", grid.ColumnCount());
    grid.SetColumnCount(columns);
    grid.UpdateColumnCount();
    grid.SetColumnWidths(store.GetString(name + " CWidths", grid.ColumnWidths()));

    const auto items = [&](const char* suffix) { return store.GetString(name + suffix).split(u'\t'); };
    if (const QStringList headings = items(" Heading"); headings != QStringList(QString())) {
        for (int column = 0; column < columns; ++column)
            grid.SetHeading(column, headings.value(column));
    }

    const QStringList editable = items(" ColumnIsEditable");
    const QStringList isNumber = items(" ColumnIsNumber");
    const QStringList isDecimal = items(" NumberIsDecimal");
    const QStringList types = items(" ColType");
    const QStringList tieBreakers = items(" ColumnTieBreaker");
    if (editable.size() != columns || tieBreakers.size() != columns)
        return;
    for (int column = 0; column < columns; ++column) {
        const auto item = [column](const QStringList& list) {
            if (column >= list.size())
                throw Error("A column's properties are missing.");
            return list[column];
        };
        grid.ColumnIsEditable[column] = Globals::stringBool(item(editable));
        grid.ColumnIsNumber[column] = Globals::stringBool(item(isNumber));
        grid.NumberIsDecimal[column] = Globals::stringBool(item(isDecimal));
        grid.ColType[column] = LeadingInt(item(types));
        grid.ColumnTieBreaker[column] = LeadingInt(item(tieBreakers));
    }
}

} // namespace

void SetListbox_CT(FileClass& store, const QString& name, const Listbox& list)
{
    const int oldColumns = store.GetCount(name + " NCols", 0);
    ForEachCell(store.GetCount(name + " NRows", 0, oldColumns), oldColumns, [&](int row, int column) {
        store.DeletePref(TagKey(name, row, column));
        store.DeletePref(KindKey(name, row, column));
    });

    SetListbox(store, name, list);
    ForEachCell(list.ListCount(), list.ColumnCount(), [&](int row, int column) {
        const TagKind kind = SetListboxCellTag(store, TagKey(name, row, column), list.CellTag(row, column));
        store.SetInteger(KindKey(name, row, column), static_cast<int>(kind));
    });
}

void GetListbox_CT(const FileClass& store, const QString& name, Listbox& list)
{
    GetListBox(store, name, list);
    ForEachCell(list.ListCount(), list.ColumnCount(), [&](int row, int column) {
        list.SetCellTag(row, column, GetListboxCellTag(store, name, row, column));
    });
}

void SetEditListboxShell(FileClass& store, const QString& name, const EditListbox& grid)
{
    const auto set = [&](const char* suffix, const std::function<QString(int column)>& item) {
        QStringList items;
        for (int column = 0; column < grid.ColumnCount(); ++column)
            items << item(column);
        store.SetString(name + suffix, items.join(u'\t'));
    };
    using Globals::boolString;

    store.SetInteger(name + " NCols", grid.ColumnCount());
    store.SetString(name + " CWidths", grid.ColumnWidths());
    set(" Heading", [&](int column) { return grid.Heading(column); });
    set(" ColumnIsEditable",
        [&](int column) { return boolString(grid.ColumnIsEditable.value(column, true)); });
    set(" ColumnIsNumber", [&](int column) { return boolString(grid.ColumnIsNumber.value(column)); });
    set(" NumberIsDecimal", [&](int column) { return boolString(grid.NumberIsDecimal.value(column)); });
    set(" ColType", [&](int column) { return QString::number(grid.ColType.value(column)); });
    set(" ColumnTieBreaker",
        [&](int column) { return QString::number(grid.ColumnTieBreaker.value(column)); });
}

void GetEditListboxShell(const FileClass& store, const QString& name, EditListbox& grid)
{
    try {
        RestoreShell(store, name, grid);
    } catch (const Error&) {
        MsgBox("Problem in GetEditListboxShell");
    }
}

} // namespace quillory
