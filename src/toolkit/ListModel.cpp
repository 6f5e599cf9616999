#include "toolkit/ListModel.h"

#include <QApplication>
#include <QPainter>

namespace quillory {
namespace {

int AlignmentFlags(const ListColumn& column)
{
    switch (column.alignment) {
    case Align::Center:
        return Qt::AlignCenter;
    case Align::Right:
        return (Qt::AlignRight | Qt::AlignVCenter).toInt();
    default:
        return (Qt::AlignLeft | Qt::AlignVCenter).toInt();
    }
}

} // namespace

const ListRow& ListModel::Row(int row) const
{
    static const ListRow none;
    if (row < 0 || row >= rowCount())
        return none;
    if (m_source && m_rows[row].texts.isEmpty())
        m_rows[row] = m_source(row);
    return m_rows[row];
}

// The source knows the rows by their places, so it must go before any of them changes.
void ListModel::DrainSource()
{
    for (int row = 0; m_source && row < rowCount(); ++row)
        Row(row);
    m_source = nullptr;
}

void ListModel::ChangeRow(int row, const std::function<void(ListRow&)>& change)
{
    if (row < 0 || row >= rowCount())
        return;
    DrainSource();
    change(m_rows[row]);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ListModel::InsertRows(int before, std::vector<ListRow> rows)
{
    if (rows.empty())
        return;
    DrainSource();
    before = std::clamp(before, 0, rowCount());
    beginInsertRows({}, before, before + static_cast<int>(rows.size()) - 1);
    m_rows.insert(m_rows.begin() + before, std::move_iterator(rows.begin()), std::move_iterator(rows.end()));
    endInsertRows();
}

void ListModel::InsertSourcedRows(int count, RowSource source)
{
    if (count <= 0)
        return;
    beginInsertRows({}, 0, count - 1);
    m_rows.resize(count);
    m_source = std::move(source);
    endInsertRows();
}

void ListModel::RemoveRows(int first, int count)
{
    if (count <= 0 || first < 0 || first + count > rowCount())
        return;
    if (count == rowCount())
        m_source = nullptr;
    DrainSource();
    beginRemoveRows({}, first, first + count - 1);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    endRemoveRows();
}

void ListModel::Reorder(const std::vector<int>& oldRows)
{
    DrainSource();
    std::vector<ListRow> rows;
    rows.reserve(oldRows.size());
    for (const int row : oldRows)
        rows.push_back(std::move(m_rows[row]));
    m_rows = std::move(rows);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ListModel::ChangeColumn(int column, const std::function<void(ListColumn&)>& change)
{
    if (column < 0 || column >= columnCount())
        return;
    change(m_columns[column]);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ListModel::SetColumnCount(int count, const ListColumn& added)
{
    count = std::max(count, 0);
    if (count > columnCount()) {
        beginInsertColumns({}, columnCount(), count - 1);
        m_columns.resize(count, added);
        endInsertColumns();
    } else if (count < columnCount()) {
        beginRemoveColumns({}, count, columnCount() - 1);
        m_columns.resize(count);
        endRemoveColumns();
    }
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const ListRow& row = Row(index.row());
    const int column = index.column();
    const auto extras = row.extras.constFind(column);
    const bool hasExtras = extras != row.extras.cend();

    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.Text(column);
    case Qt::TextAlignmentRole:
        return AlignmentFlags(m_columns[column]);
    case Qt::CheckStateRole:
        if (m_columns[column].isCheckBox)
            return hasExtras && extras->checked ? Qt::Checked : Qt::Unchecked;
        break;
    case Qt::DecorationRole:
        if (hasExtras && !extras->picture.isNull())
            return extras->picture;
        break;
    case Qt::FontRole:
        if (hasExtras && (extras->bold || extras->italic)) {
            QFont font; // only what is set here overrides the list's font
            font.setBold(extras->bold);
            font.setItalic(extras->italic);
            return font;
        }
        break;
    case Qt::BackgroundRole:
        if (const QColor color = background ? background(index.row(), column) : QColor(); color.isValid())
            return QBrush(color);
        break;
    default:
        break;
    }
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const ListColumn column = Column(section);
    if (role == Qt::DisplayRole)
        return column.heading;
    if (role == Qt::TextAlignmentRole)
        return column.isCheckBox ? Qt::AlignCenter : AlignmentFlags(column);
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    // The list opens no editor by itself; the flag lets a list that derives from it do so.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QRect ListDelegate::CheckBoxRect(const QRect& cell, bool hasText)
{
    constexpr int kSize = 14;
    constexpr int kMargin = 3;
    const int left = hasText ? kMargin : (cell.width() - kSize) / 2;
    return {cell.left() + left, cell.top() + (cell.height() - kSize) / 2, kSize, kSize};
}

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.state &= ~QStyle::State_HasFocus;
    cell.text.replace(QChar::LineSeparator, u' ');
    const bool centredBox =
        cell.features.testFlag(QStyleOptionViewItem::HasCheckIndicator) && cell.text.isEmpty();
    if (centredBox)
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;

    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    if (centredBox) {
        cell.rect = CheckBoxRect(cell.rect, false);
        cell.state |= cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &cell, painter, cell.widget);
    }
}

// The list ticks its boxes itself.
bool ListDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&)
{
    return false;
}

} // namespace quillory
