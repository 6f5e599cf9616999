#include "toolkit/ControlState.h"

#include "model/db/Variables.h"
#include "model/util/Strings.h"

#include <QGuiApplication>
#include <QScreen>

namespace quillory {
namespace {

QRect AvailableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// What the window comes back to from being maximised.
QRect BoundsOf(const QWidget& window)
{
    const QRect normal = window.normalGeometry();
    return (window.isMaximized() || window.isFullScreen()) && normal.isValid() ? normal : window.geometry();
}

void SetBounds(QWidget& window, QRect bounds)
{
    // Unmoved, the window is placed by the window manager.
    if (bounds.topLeft() == window.geometry().topLeft())
        window.resize(bounds.size().expandedTo({0, 0}));
    else
        window.setGeometry({bounds.topLeft(), bounds.size().expandedTo({0, 0})});
}

QString NumberedKey(const QString& key, const char* family, int number)
{
    return key + u' ' + family + u' ' + QString::number(number);
}

} // namespace

void DatabaseGlobals::GetVariableWindow(Database& db, const QString& name, QWidget& window)
{
    SetBounds(window, GetVariableBounds(db, name, window.geometry(), AvailableArea()));
}

void DatabaseGlobals::SetVariableWindow(Database& db, const QString& name, const QWidget* window)
{
    if (window)
        SetVariableBounds(db, name, BoundsOf(*window));
}

void GetListBox(const FileClass& store, const QString& key, Listbox& list)
{
    const QList<QStringList> cells = store.GetCells(key, list.ColumnCount());
    list.SetColumnCount(store.GetCount(key + " NCols", list.ColumnCount()));
    list.SetColumnWidths(store.GetString(key + " CWidths", list.ColumnWidths()));
    if (!store.Contains(key + " NRows"))
        return;

    std::vector<ListRow> stored;
    QList<int> selected;
    for (int row = 0; row < cells.size(); ++row) {
        stored.push_back({cells[row]});
        if (store.GetBoolean(NumberedKey(key, "Sel", row), false))
            selected << row;
    }
    list.SetRows(std::move(stored));
    if (!selected.isEmpty())
        list.SetSelectedRows(selected);
}

void SetListbox(FileClass& store, const QString& key, const Listbox& list)
{
    const int oldColumns = store.GetCount(key + " NCols", 0);
    for (int row = store.GetCount(key + " NRows", 0, oldColumns) - 1; row >= 0; --row) {
        for (int column = 0; column < oldColumns; ++column)
            store.DeletePref(FileClass::CellKey(key + " Cell", row, column));
        store.DeletePref(NumberedKey(key, "Sel", row));
    }

    store.SetInteger(key + " NRows", list.ListCount());
    store.SetInteger(key + " NCols", list.ColumnCount());
    store.SetString(key + " CWidths", list.ColumnWidths());
    for (int row = 0; row < list.ListCount(); ++row) {
        for (int column = 0; column < list.ColumnCount(); ++column)
            store.SetString(FileClass::CellKey(key + " Cell", row, column), list.Cell(row, column));
    }
    for (const int row : list.SelectedRows())
        store.SetBoolean(NumberedKey(key, "Sel", row), true);
}

void GetPopupMenu(const FileClass& store, const QString& key, PopupMenu& popup)
{
    const int items = store.GetCount(key + " Items", 0);
    for (int item = 0; item < items; ++item)
        popup.AddRow(store.GetString(NumberedKey(key, "Item", item)));
    popup.SetListIndex(store.GetInteger(key + " Selection", popup.ListIndex()));
}

void SetPopupMenu(FileClass& store, const QString& key, const PopupMenu& popup)
{
    for (int item = store.GetCount(key + " Items", 0) - 1; item >= 0; --item)
        store.DeletePref(NumberedKey(key, "Item", item));

    store.SetInteger(key + " Items", popup.ListCount());
    for (int item = 0; item < popup.ListCount(); ++item)
        store.SetString(NumberedKey(key, "Item", item), popup.List(item));
    store.SetInteger(key + " Selection", popup.ListIndex());
}

void GetWindow(const FileClass& store, const QString& key, QWidget& window)
{
    if (!store.Contains(key))
        return;
    const QRect bounds = Globals::BoundsFromText(store.GetString(key));
    const QRect screen = AvailableArea();
    if (bounds.left() >= screen.left() - 100 && bounds.left() <= screen.width() && bounds.top() >= -10 &&
        bounds.top() <= screen.height())
        SetBounds(window, bounds);
}

void SetWindow(FileClass& store, const QString& key, const QWidget* window)
{
    if (window)
        store.SetString(key, Globals::BoundsText(BoundsOf(*window)));
    else
        store.DeletePref(key);
}

} // namespace quillory
