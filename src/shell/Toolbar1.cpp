#include "shell/Toolbar1.h"

#include "toolkit/Look.h"
#include "toolkit/MenuDispatch.h"
#include "toolkit/Pictures.h"

#include <QEvent>

namespace quillory {

Toolbar1::Toolbar1()
{
    setMovable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    toggleViewAction()->setVisible(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize({32, 32});

    AddButton("tbNew", "New", Pictures::new1());
    m_save = AddButton("tbSave", "Save", Pictures::save());
    AddButton("tbOpen", "Open", Pictures::open_folder());
    AddButton("tbPrint", "Print", Pictures::print());
    addSeparator()->setObjectName("ToolItem3");
    AddButton("tbRoster", "Roster", Pictures::input2());
    AddButton("tbGames", "Games", Pictures::input());
    AddButton("tbReports", "Reports", Pictures::reports2());
    AddButton("tbPrefs", "Prefs", Pictures::prefs());
    AddButton("tbImport", "Import", Pictures::import());
    AddButton("tbFTP", "FTP", Pictures::ftp2());
}

void Toolbar1::SetSaved(bool saved)
{
    m_saved = saved;
    UpdateEnabled();
}

void Toolbar1::SetEditingReport(bool editing)
{
    if (editing && m_editorItems.isEmpty()) {
        m_editorItems = {addSeparator(), AddButton("editReportCancel", "Go Back", Pictures::GoBack()),
                         AddButton("editReportSave", "Save && Return", Pictures::save())};
    } else if (!editing) {
        for (QAction* item : std::exchange(m_editorItems, {})) {
            removeAction(item);
            item->deleteLater(); // its own click is what ends the editing
        }
    }
    UpdateEnabled();
}

bool Toolbar1::eventFilter(QObject*, QEvent* event)
{
    return event->type() == QEvent::ToolTip; // it would only repeat the caption
}

QAction* Toolbar1::AddButton(const QString& name, const QString& caption, const QPixmap& picture)
{
    QAction* item = addAction(picture, caption);
    item->setObjectName(name);
    item->setIconText(caption);
    connect(item, &QAction::triggered, this, [this, name] { DispatchMenuItem(window(), name); });

    QWidget* button = widgetForAction(item);
    button->setFont(SmallFont());
    button->setMinimumWidth(56);
    button->installEventFilter(this);
    return item;
}

void Toolbar1::UpdateEnabled()
{
    for (QAction* item : actions()) {
        const bool usable = item != m_save || !m_saved;
        item->setEnabled(m_editorItems.isEmpty() ? usable : m_editorItems.contains(item));
    }
}

} // namespace quillory
