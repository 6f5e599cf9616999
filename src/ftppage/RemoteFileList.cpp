#include "ftppage/RemoteFileList.h"

#include "ftp/FTPModule.h"
#include "platform/Dates.h"
#include "toolkit/Look.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace quillory {
namespace {

// Only the first of several dragged items counts.
QString DraggedPath(const QDropEvent& event)
{
    return event.mimeData()->urls().value(0).toLocalFile();
}

// As a copy, lest the file manager take it for a move and remove the file.
void AcceptFile(QDropEvent& event)
{
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(!DraggedPath(event).isEmpty());
}

} // namespace

RemoteFileList::RemoteFileList() : Listbox({"Filename", "Size", "Modified", "Type"}, "200*, 100*,250*,100*")
{
    SetColumnsResizable(true);
    SetMultipleSelection(true);
    SetTextSize(kSmallTextSize);
    SetCellBackground([](int row, int) { return row % 2 == 0 ? QColor(0xEDF3FE) : QColor(); });
    setAcceptDrops(true);
    connect(this, &Listbox::DoubleClick, this, [this] { emit Opened(SelectedItems().first()); });
}

void RemoteFileList::ShowListing(const FTPListing& listing)
{
    std::vector<ListRow> rows;
    for (const FTPListItem& item : listing) {
        const QDateTime& modified = item.LastModified();
        rows.push_back({.texts = {item.Name(), FTPModule::FormatBytes(item.Size()),
                                  LongDate(modified.date()) + u' ' + ShortTime(modified.time()), item.Type()},
                        .extras = {{0, {.bold = item.IsDirectory(), .italic = item.IsLink()}}}});
    }
    m_listing = listing;
    SetRows(std::move(rows));
}

QList<FTPListItem> RemoteFileList::SelectedItems() const
{
    QList<FTPListItem> items;
    for (const int row : SelectedRows())
        items << m_listing.Item(row);
    return items;
}

void RemoteFileList::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && SelectedRows().size() == 1)
        emit Opened(SelectedItems().first());
    else
        Listbox::keyPressEvent(event);
}

void RemoteFileList::contextMenuEvent(QContextMenuEvent* event)
{
    const int row = rowAt(event->y());
    if (event->reason() == QContextMenuEvent::Mouse && row >= 0 && !Selected(row))
        SetListIndex(row);
    emit MenuRequested(event->globalPos());
}

void RemoteFileList::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptFile(*event);
}

void RemoteFileList::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptFile(*event);
}

void RemoteFileList::dropEvent(QDropEvent* event)
{
    AcceptFile(*event);
    if (event->isAccepted())
        emit Dropped(DraggedPath(*event));
}

} // namespace quillory
