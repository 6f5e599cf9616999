// The window of one document: its file, its saved state, its toolbar and its pages.
#pragma once

#include "model/Document.h"
#include "model/DocumentHost.h"
#include "shell/WindowMenuWindow.h"

#include <memory>

namespace quillory {

class Pages;
class Toolbar1;

inline const QString kLastFilePreference = "Last File Opened 2009";

class wMainWin : public WindowMenuWindow, public DocumentHost {
    Q_OBJECT

public:
    // For a document that has never been saved, `file` names one that does not exist.
    wMainWin(std::unique_ptr<Document> document, const QString& file);
    ~wMainWin() override;

    Database& quilloryDB() override { return m_document->quilloryDB(); }
    const SportInterface& sport() const override { return m_document->sport(); }
    QString theFile() const override { return m_file; }
    void SetSaved(bool saved) override;
    bool Saved() const override { return m_saved; }
    void GoToPanel(Panel panel) override;
    Panel CurrentPanel() const override;
    bool ConfirmDelete(const QString& what) override;

    Pages& pages() { return *m_pages; }

    // Exchanges the toolbar and the menu bar for those of the report editor, or back.
    void ManageToolbar(bool editingReport);

    // Both return false when the user cancels. When they throw FileError the document stays changed.
    bool MenuAction_SaveFile();
    bool MenuAction_SaveFileAs();

signals:
    // The window has closed for good; its owner may destroy it.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BindCommands();
    void SetFile(const QString& file);
    bool SaveFile(const QString& file);
    bool MayReplace(const QString& file, Document::DiskChange change);
    std::optional<QString> ChooseSaveFile();
    bool MayClose();

    std::unique_ptr<Document> m_document;
    QString m_file;
    bool m_hasFile; // whether the document was read from m_file or saved to it
    bool m_saved = true;
    Toolbar1* ToolbarMain;
    PagePanel* ppMain;
    std::unique_ptr<Pages> m_pages;
};

} // namespace quillory
