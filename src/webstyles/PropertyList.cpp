#include "webstyles/PropertyList.h"

#include "webstyles/CSSengine.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quillory {
namespace {

class ValueDelegate : public ListDelegate {
public:
    explicit ValueDelegate(PropertyList* list) : ListDelegate(list), m_list(list) {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        m_list->ChangeValue(index.row(), static_cast<QLineEdit*>(editor)->text());
    }

protected:
    // A value must stay legible on a dark swatch.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        ListDelegate::initStyleOption(option, index);
        const QColor swatch = CSSengine::HtmlHexToColor(option->text);
        if (swatch.isValid() && qGray(swatch.rgb()) < 128)
            option->palette.setColor(QPalette::Text, Qt::white);
    }

private:
    PropertyList* m_list;
};

} // namespace

PropertyList::PropertyList() : Listbox({"Property", "Value"}), m_pendingEdit([this] { CommitEditor(); })
{
    setItemDelegate(new ValueDelegate(this));
    SetCellBackground([this](int row, int column) { return CSSengine::HtmlHexToColor(Cell(row, column)); });
    connect(this, &Listbox::DoubleClick, this, [this](int row, int column) {
        if (column == kValueColumn)
            edit(model()->index(row, column));
    });
}

void PropertyList::ChangeValue(int row, const QString& value)
{
    SetCell(row, kValueColumn, value);
    emit ValueChanged(row, value);
}

void PropertyList::CommitEditor()
{
    if (QWidget* editor = indexWidget(currentIndex().siblingAtColumn(kValueColumn))) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void PropertyList::keyPressEvent(QKeyEvent* event)
{
    // The Return that ends an edit must not go on to the window's default button.
    if (state() == EditingState)
        event->accept();
    else
        Listbox::keyPressEvent(event);
}

} // namespace quillory
