#include "support/Gui.h"

#include "platform/Yield.h"
#include "toolkit/Holder.h"
#include "widgets/PaneSplitter.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace quillory {
namespace {

QWidget* Focus()
{
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!focus)
        throw std::logic_error("No window has the keyboard");
    return focus;
}

QPoint CentreOf(Listbox& list, int row, int column)
{
    const QModelIndex cell = list.model()->index(row, column);
    list.doItemsLayout();
    list.scrollTo(cell);
    return list.visualRect(cell).center();
}

// The caption and the room that it needs; an empty caption for other widgets.
std::pair<QString, QSize> NeededBy(const QWidget& widget)
{
    const auto sizeOf = [&](const QString& text) {
        return widget.fontMetrics().size(Qt::TextShowMnemonic, text);
    };

    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        return {label->text(), widget.fontMetrics().boundingRect(widget.rect(), flags, label->text()).size()};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return {group->title(), sizeOf(group->title()) + QSize(4, 0)};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        const bool hasBox =
            qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
        const auto* tool = qobject_cast<const QToolButton*>(button);
        const bool iconBeside =
            !button->icon().isNull() && (!tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon);
        const int beside = (hasBox ? 20 : 6) + (iconBeside ? button->iconSize().width() + 4 : 0);
        return {button->text(), sizeOf(button->text()) + QSize(beside, 0)};
    }
    return {};
}

// The part of a widget that its window shows, in the window's coordinates, unless other widgets cover it.
QRect InSight(const QWidget& widget)
{
    QRect inSight(widget.mapTo(widget.window(), QPoint()), widget.size());
    for (const QWidget* outer = widget.parentWidget(); outer && !widget.isWindow();
         outer = outer->parentWidget()) {
        inSight &= QRect(outer->mapTo(widget.window(), QPoint()), outer->size());
        if (outer->isWindow())
            break;
    }
    return inSight;
}

} // namespace

void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    // A sheet counts as active already while its parent is, so Qt's own wait would end too soon.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 60'000));
}

void Type(const QString& text)
{
    for (const QChar c : text) {
        if (c == u'\t' || c == u'\n')
            Press(c == u'\t' ? Qt::Key_Tab : Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key(c.toUpper().unicode()), QString(c), {});
    }
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Focus(), key, modifiers);
}

void ClickCell(Listbox& list, int row, int column, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, CentreOf(list, row, column));
}

void DoubleClickCell(Listbox& list, int row, int column)
{
    ClickCell(list, row, column);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, CentreOf(list, row, column));
}

void ClickHeading(Listbox& list, int column)
{
    const QHeaderView* header = list.horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

void Drag(QWidget& widget, QPoint from, QPoint to)
{
    // On the screen, since the widget may move with the mouse.
    const QPoint start = widget.mapToGlobal(from);
    const QPoint end = widget.mapToGlobal(to);
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    for (const QPoint point : {(start + end) / 2, end}) {
        QMouseEvent move(QEvent::MouseMove, widget.mapFromGlobal(point), point, Qt::NoButton, Qt::LeftButton,
                         {});
        QApplication::sendEvent(&widget, &move);
    }
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, widget.mapFromGlobal(end));
}

void DragRow(Listbox& list, int row, int before)
{
    int column = 0;
    while (list.isColumnHidden(column) || list.Column(column).isCheckBox)
        ++column;
    const QPoint from = CentreOf(list, row, column);
    Drag(*list.viewport(), from, {from.x(), list.rowViewportPosition(0) + before * list.rowHeight(0) + 1});
}

QStringList ColumnTexts(const Listbox& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.ListCount(); ++row)
        texts << list.Cell(row, column);
    return texts;
}

WhenModal::WhenModal(std::function<void(QWidget&)> act)
{
    const QWidget* already = QApplication::activeModalWidget();
    QObject::connect(&m_timer, &QTimer::timeout, [this, already, act = std::move(act)] {
        const QPointer<QWidget> shown = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                          : QApplication::activeModalWidget();
        // A user answers a dialog that is on the screen, so the answer comes after what was left over from
        // the work before it, which the dialog's first pass throws away.
        if (!shown || shown == already || IsDiscardingInput())
            return;
        m_timer.stop();
        if (shown->isModal())
            ShowActive(*shown);
        act(*shown);
        if (shown && shown->isVisible())
            shown->close();
    });
    m_timer.start(1);
}

WhenModal::~WhenModal()
{
    EXPECT_FALSE(m_timer.isActive()) << "No dialog or menu came up";
}

std::function<void(QWidget&)> ChooseRow(const QString& text)
{
    return [text](QWidget& shown) {
        auto& menu = dynamic_cast<QMenu&>(shown);
        for (QAction* action : menu.actions()) {
            if (action->text() == text && action->isEnabled()) {
                menu.setActiveAction(action);
                QTest::keyClick(&menu, Qt::Key_Return);
                return;
            }
        }
        ADD_FAILURE() << "The menu offers no " << text.toStdString();
    };
}

QStringList ClippedCaptions(const QWidget& parent)
{
    QStringList clipped;
    for (const QWidget* widget : parent.findChildren<QWidget*>()) {
        const auto [caption, needed] = NeededBy(*widget);
        // A layout gives a widget its size only when it is shown. A control that is hidden, or has no room,
        // shows no caption.
        const bool hasSize =
            ControlOf(widget) ? !widget->isHidden() && !InSight(*widget).isEmpty() : widget->isVisible();
        if (hasSize && !caption.isEmpty() &&
            (needed.width() > widget->width() || needed.height() > widget->height()))
            clipped << u"%1 needs %2 x %3: %4"_qs.arg(widget->objectName())
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(caption);
    }
    return clipped;
}

QStringList OverlappingControls(const QWidget& parent)
{
    QList<const Holder*> holders;
    if (const auto* holder = qobject_cast<const Holder*>(&parent))
        holders << holder;
    for (const Holder* holder : parent.findChildren<Holder*>())
        holders << holder;

    QStringList overlapping;
    for (const Holder* holder : holders) {
        QList<const QWidget*> shown;
        for (const Control* control : holder->Controls()) {
            const QWidget* widget = control->Widget();
            const QRect inSight = InSight(*widget);
            if (!widget->isVisible() || inSight.isEmpty())
                continue;
            shown << widget;
            if (inSight.size() != widget->size())
                overlapping << u"%1 lies over the edge of what holds it"_qs.arg(widget->objectName());
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                const QWidget* one = shown[i];
                const QWidget* other = shown[j];
                if (one->parentWidget() == other->parentWidget() && InSight(*one).intersects(InSight(*other)))
                    overlapping << u"%1 and %2"_qs.arg(one->objectName(), other->objectName());
            }
        }
    }
    return overlapping;
}

QStringList AtEverySplitterPosition(QWidget& parent, const std::function<QStringList()>& check, int step)
{
    QList<PaneSplitter*> splitters = parent.findChildren<PaneSplitter*>();
    splitters.removeIf([](const PaneSplitter* splitter) { return !splitter->isVisible(); });

    QStringList found;
    QHash<QString, bool> seen;
    const auto look = [&](const QString& where) {
        QCoreApplication::processEvents();
        for (const QString& fault : check()) {
            if (!std::exchange(seen[fault], true))
                found << where + u": "_qs + fault;
        }
    };
    look(u"as laid out"_qs);
    for (PaneSplitter* splitter : splitters) {
        const int before = splitter->position();
        splitter->setPosition(100'000);
        const int max = splitter->position();
        splitter->setPosition(-100'000);
        // Aimed at, since the bar may be held at a zone's edge or snap onto a limit.
        for (int target = splitter->position(); target < max + step; target += step) {
            splitter->setPosition(std::min(target, max));
            look(u"%1 at %2"_qs.arg(splitter->objectName()).arg(splitter->position()));
        }
        splitter->setPosition(before);
    }
    QList<int> before;
    for (PaneSplitter* splitter : splitters)
        before << splitter->position();
    for (const int end : {-100'000, 100'000}) {
        QStringList where;
        for (PaneSplitter* splitter : splitters) {
            splitter->setPosition(end);
            where << u"%1 at %2"_qs.arg(splitter->objectName()).arg(splitter->position());
        }
        look(where.join(u", "_qs));
    }
    for (qsizetype i = 0; i < splitters.size(); ++i)
        splitters[i]->setPosition(before[i]);
    return found;
}

} // namespace quillory
