// The rows and columns behind a Listbox, and how a cell is painted.
#pragma once

#include "model/lists/ListFieldsClass.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>
#include <vector>

namespace quillory {

// What few cells have besides their text.
struct CellExtras {
    QVariant tag = {};
    QPixmap picture = {};
    bool checked = false;
    bool bold = false;
    bool italic = false;
};

struct ListRow {
    QStringList texts = {}; // may be shorter than the list is wide
    QVariant tag = {};
    QHash<int, CellExtras> extras = {}; // by column

    QString Text(int column) const { return texts.value(column); }
    bool Checked(int column) const { return extras.value(column).checked; }
};

// Makes a row, with at least one text, when it is first read. It must not throw.
using RowSource = std::function<ListRow(int row)>;

struct ListColumn {
    QString heading = {};
    QString width = {};
    Align alignment = Align::Default;
    bool isCheckBox = false;
    bool resizable = false;
};

// Reading outside the rows and columns gives an empty one, and changing there does nothing.
class ListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // An invalid colour leaves a cell's usual background.
    std::function<QColor(int row, int column)> background;

    const ListRow& Row(int row) const;
    void ChangeRow(int row, const std::function<void(ListRow&)>& change);
    void InsertRows(int before, std::vector<ListRow> rows);
    void InsertSourcedRows(int count, RowSource source); // into an empty model
    void RemoveRows(int first, int count);
    void Reorder(const std::vector<int>& oldRows); // the old row for each new one

    ListColumn Column(int column) const { return m_columns.value(column); }
    void ChangeColumn(int column, const std::function<void(ListColumn&)>& change);
    void SetColumnCount(int count, const ListColumn& added);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void DrainSource();

    mutable std::vector<ListRow> m_rows;
    RowSource m_source; // for the rows that have no text yet
    QList<ListColumn> m_columns;
};

// Paints a cell on one line, and a check box without a text in the middle of its cell.
class ListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QRect CheckBoxRect(const QRect& cell, bool hasText);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override;
};

} // namespace quillory
