// The toolbar of the document window.
#pragma once

#include <QToolBar>

namespace quillory {

// A click goes out like a menu choice: bind a handler to the button's name, such as "tbRoster".
class Toolbar1 : public QToolBar {
    Q_OBJECT

public:
    Toolbar1();

    // Save is enabled only while there is something to save.
    void SetSaved(bool saved);

    // While a report is edited, "editReportCancel" and "editReportSave" are added and all else is disabled.
    void SetEditingReport(bool editing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddButton(const QString& name, const QString& caption, const QPixmap& picture);
    void UpdateEnabled();

    QAction* m_save;
    QList<QAction*> m_editorItems;
    bool m_saved = false;
};

} // namespace quillory
