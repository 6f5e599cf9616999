// A document without a window, for testing a page or a rule by itself.
#pragma once

#include "model/Document.h"
#include "model/DocumentHost.h"
#include "model/util/MessageBoxes.h"

#include <QTemporaryDir>

namespace quillory {

class TestHost : public DocumentHost {
public:
    explicit TestHost(Sport sport = Sport::baseball) : document(Document::Create(sport)) {}

    std::unique_ptr<Document> document;
    QTemporaryDir folder;
    bool saved = true;
    Panel panel = Panel::Roster;

    Database& quilloryDB() override { return document->quilloryDB(); }
    const SportInterface& sport() const override { return document->sport(); }
    QString theFile() const override { return folder.filePath("Team.qlx"); }
    void SetSaved(bool isSaved) override { saved = isSaved; }
    bool Saved() const override { return saved; }
    void GoToPanel(Panel shown) override { panel = shown; }
    Panel CurrentPanel() const override { return panel; }
    bool ConfirmDelete(const QString& what) override { return QuilloryGlobals::ConfirmDelete(what, nullptr); }
};

} // namespace quillory
