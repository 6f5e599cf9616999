#include "grids/EditListbox.h"

#include "grids/rules/CellRules.h"
#include "platform/Numbers.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace quillory {
namespace {

bool IsTab(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

bool IsTyping(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.text().front().isPrint() &&
           !key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// A menu or another window borrows the focus and gives it back.
bool IsBorrowed(const QFocusEvent& focus)
{
    return focus.reason() == Qt::PopupFocusReason || focus.reason() == Qt::MenuBarFocusReason ||
           focus.reason() == Qt::ActiveWindowFocusReason;
}

} // namespace

EditListbox::EditListbox() : m_editor(new QLineEdit(viewport()))
{
    m_editor->hide();
    m_editor->setFocusPolicy(Qt::ClickFocus);
    m_editor->installEventFilter(this);
    connect(m_editor, &QLineEdit::textEdited, this, &EditListbox::Typed);
    ConnectGuarded(this, &Listbox::DoubleClick, this, &EditListbox::EnterEditMode);
    hooks.allowDrag = [this](const QList<int>& rows, int before) { return CanMove(rows, before); };
    Initialize();
}

EditListbox::~EditListbox()
{
    m_editor->removeEventFilter(this);
}

void EditListbox::Initialize()
{
    LockedRows.clear();
    UpdateColumnCount();
}

void EditListbox::UpdateColumnCount()
{
    ColumnIsEditable.resize(ColumnCount(), true);
    for (QList<bool>* flags : {&ColumnIsNumber, &NumberIsDecimal, &ColumnIsUnlocked})
        flags->resize(ColumnCount(), false);
    for (QList<int>* numbers : {&ColType, &ColumnTieBreaker})
        numbers->resize(ColumnCount(), 0);
}

void EditListbox::LockRows(const QString& positions)
{
    for (const QString& position : positions.split(u',', Qt::SkipEmptyParts))
        LockedRows << LeadingInt(position);
}

bool EditListbox::CanMove(const QList<int>& rows, int before) const
{
    const int first = std::min(rows.first(), before);
    const int last = std::max(rows.last(), before - 1);
    return std::ranges::none_of(LockedRows, [&](int row) { return row >= first && row <= last; });
}

bool EditListbox::CanChange(int row, int column) const
{
    return SelectListbox::CanChange(row, column) &&
           (!LockedRows.contains(row) || ColumnIsUnlocked.value(column));
}

void EditListbox::StoreCells(const QList<CellEdit>& edits)
{
    QList<CellEdit> checked = edits;
    for (auto& [row, column, text] : checked) {
        if (ColumnIsNumber.value(column)) {
            const CellKind kind = NumberIsDecimal.value(column) ? CellKind::Decimal : CellKind::WholeNumber;
            text = ParseCell(text, kind, false).Text();
        }
    }
    SelectListbox::StoreCells(checked);
}

void EditListbox::EnterEditMode(int row, int column)
{
    CommitEdit();
    GoToCell(row, column);
    setFocus();
    OpenCurrentCell();
}

void EditListbox::OpenCurrentCell(const std::optional<QString>& typed)
{
    if (!CanChange(CurrentRow(), CurrentColumn()) || Column(CurrentColumn()).isCheckBox)
        return;
    if (!Selected(CurrentRow()))
        GoToCell(CurrentRow(), CurrentColumn());
    scrollTo(currentIndex());
    OpenCell(typed);
}

void EditListbox::OpenCell(const std::optional<QString>& typed)
{
    m_editing = {CurrentRow(), CurrentColumn(), CellValue(CurrentRow(), CurrentColumn())};
    m_pending.emplace([this] { CommitEdit(); });

    m_editor->setAlignment(Qt::Alignment(currentIndex().data(Qt::TextAlignmentRole).toInt()));
    m_editor->setText(typed.value_or(m_editing->text));
    m_editor->setGeometry(visualRect(currentIndex()));
    m_editor->show();
    m_editor->setFocus();
    if (typed)
        emit Typed();
    else
        m_editor->selectAll();
}

void EditListbox::CloseEditor()
{
    m_editing.reset();
    m_pending.reset();
    if (window()->focusWidget() == m_editor)
        setFocus();
    m_editor->hide();
}

bool EditListbox::CommitEdit()
{
    if (!m_editing)
        return true;
    CellEdit edit = *m_editing;
    const bool changed = std::exchange(edit.text, m_editor->text()) != m_editor->text();
    CloseEditor();
    const bool stored = changed && Guarded([&] { ChangeCells({edit}); });
    emit Closed(stored);
    return !changed || stored;
}

QModelIndex EditListbox::NextEditableCell(QModelIndex from, bool forward) const
{
    const int columns = ColumnCount();
    const int cells = ListCount() * columns;
    const int step = forward ? 1 : -1;
    const int start = from.isValid() ? from.row() * columns + from.column() + step : forward ? 0 : cells - 1;
    for (int cell = start; cell >= 0 && cell < cells; cell += step) {
        if (CanChange(cell / columns, cell % columns))
            return model()->index(cell / columns, cell % columns);
    }
    return {};
}

// The keys that do the same whether a cell is open or not. A refused text keeps the user in its cell.
bool EditListbox::TakeMovingKey(const QKeyEvent& key)
{
    const bool shifted = key.modifiers().testFlag(Qt::ShiftModifier) || key.key() == Qt::Key_Backtab;
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    const bool isArrow = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right;

    if (IsTab(key) || (isArrow && UseArrows && !shifted && !control)) {
        if (!CommitEdit())
            return true;
        const bool forward = isArrow ? key.key() == Qt::Key_Right : !shifted;
        // Tab leaves the list after its last cell, and Ctrl+Tab at once.
        if (const QModelIndex next = NextEditableCell(currentIndex(), forward); next.isValid() && !control) {
            if (next.row() != CurrentRow())
                horizontalScrollBar()->setValue(0); // to show whose row begins
            GoToCell(next.row(), next.column());
        } else if (!isArrow) {
            focusNextPrevChild(forward);
        }
        return true;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (CommitEdit() && currentIndex().isValid())
            GoToCell(std::clamp(CurrentRow() + (shifted ? -1 : 1), 0, ListCount() - 1), CurrentColumn());
        return true;
    }
    return false;
}

bool EditListbox::TakeEditorKey(QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Escape:
        CloseEditor();
        emit Closed(false);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (CommitEdit())
            SelectListbox::keyPressEvent(&key);
        return true;
    default:
        return TakeMovingKey(key);
    }
}

bool EditListbox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor)
        return SelectListbox::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress && TakeEditorKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::FocusOut && !IsBorrowed(*static_cast<QFocusEvent*>(event)))
        CommitEdit();
    return false;
}

bool EditListbox::event(QEvent* event)
{
    // Tab never gets as far as keyPressEvent().
    if (event->type() == QEvent::KeyPress && TakeMovingKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return SelectListbox::event(event);
}

void EditListbox::keyPressEvent(QKeyEvent* event)
{
    if (IsEditing())
        return; // a key that the editor had no use for

    Guarded([&] {
        if (event->key() == Qt::Key_Space && Column(CurrentColumn()).isCheckBox)
            ToggleCheck(CurrentRow(), CurrentColumn());
        else if (event->key() == Qt::Key_F2 || event->key() == Qt::Key_Space)
            OpenCurrentCell();
        else if (event->key() == Qt::Key_Backspace)
            OpenCurrentCell(QString());
        else if (event->key() == Qt::Key_Delete)
            Clear();
        else if (IsTyping(*event))
            OpenCurrentCell(event->text());
        else
            SelectListbox::keyPressEvent(event);
    });
}

// A letter that is composed of several keys opens the cell as any other does.
void EditListbox::inputMethodEvent(QInputMethodEvent* event)
{
    if (IsEditing() || (event->commitString().isEmpty() && event->preeditString().isEmpty()))
        return;
    Guarded([this] { OpenCurrentCell(); });
    if (IsEditing())
        QCoreApplication::sendEvent(m_editor, event);
}

void EditListbox::focusInEvent(QFocusEvent* event)
{
    if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason) {
        horizontalScrollBar()->setValue(0);
        selectionModel()->setCurrentIndex(NextEditableCell({}, true), QItemSelectionModel::NoUpdate);
    }
    SelectListbox::focusInEvent(event);
    if (IsEditing() && event->reason() != Qt::MouseFocusReason)
        m_editor->setFocus();
}

void EditListbox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    CommitEdit();
    SelectListbox::currentChanged(current, previous);
}

void EditListbox::updateGeometries()
{
    SelectListbox::updateGeometries();
    if (m_editing)
        m_editor->setGeometry(visualRect(model()->index(m_editing->row, m_editing->column)));
}

} // namespace quillory
