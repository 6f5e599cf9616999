// The wizard that brings in the players, games and statistics of another document.
#pragma once

#include "import/ccImport.h"
#include "toolkit/Dialog.h"

namespace quillory {

class wImportWizard : public Dialog {
    Q_OBJECT

public:
    // With `erase` the document's own players, games and statistics make way for the other's.
    wImportWizard(DocumentHost& host, QWidget* window, bool erase);

    // Each reads a file into the pages, and is false when it holds no data or reading failed.
    bool ImportFileData(const QString& path); // version 2
    bool Import3File(const QString& path);

signals:
    // An import has run, or has failed and been rolled back.
    void Imported();

private:
    bool Read(std::optional<Source> (*reader)(const QString&), const QString& path, const QString& failure);
    void ShowPage(int page);
    bool OnLastPage() const;
    void Next();
    void Import();

    DocumentHost& m_host;
    const bool EraseFileContents;
    Source source;

    Label* stTitle;
    PagePanel* ppPage;
    ccImport* cclImpPlayers;
    ccImport* cclImpGames;
    ccImport* cclImpStats;
    BevelButton* bPrev;
    BevelButton* bNext;
};

} // namespace quillory
