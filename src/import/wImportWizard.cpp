#include "import/wImportWizard.h"

#include "import/OtherDocument.h"
#include "import/older/Version2.h"
#include "platform/Command.h"
#include "platform/UserInterface.h"

#include <array>

namespace quillory {
namespace {

constexpr std::array kTitles = {"Player Data", "Game Data", "Statistics Data"};

} // namespace

wImportWizard::wImportWizard(DocumentHost& host, QWidget* window, bool erase)
    : Dialog("Import Wizard", {588, 463}, window), m_host(host), EraseFileContents(erase)
{
    setWindowModality(Qt::ApplicationModal);

    stTitle = Add<Label>("stTitle", {20, 4, 548, 20}, Lock::None, QString(), Qt::AlignHCenter);
    ppPage = Add<PagePanel>("ppPage", {0, 22, 588, 398}, Lock::None, QSize(588, 398));
    const auto addPage = [&](const QString& name) {
        auto* page = ppPage->AddPage()->Add<ccImport>(name, {0, 0, 588, 398}, Lock::None, host);
        page->SetPositions();
        return page;
    };
    cclImpPlayers = addPage("cclImpPlayers");
    cclImpGames = addPage("cclImpGames");
    cclImpStats = addPage("cclImpStats");
    auto* bClose = Add<BevelButton>("bClose", {20, 428, 80, 22}, Lock::None, "Close");
    bPrev = Add<BevelButton>("bPrev", {396, 428, 80, 22}, Lock::None, "Prev");
    bNext = Add<BevelButton>("bNext", {488, 428, 80, 22}, Lock::None);

    QFont bold = stTitle->font();
    bold.setBold(true);
    stTitle->setFont(bold);
    ShowPage(0);

    ConnectCommand(bClose, &BevelButton::clicked, this, &QDialog::reject);
    ConnectCommand(bPrev, &BevelButton::clicked, this, [this] { ShowPage(ppPage->Value() - 1); });
    ConnectCommand(bNext, &BevelButton::clicked, this, &wImportWizard::Next);
}

bool wImportWizard::ImportFileData(const QString& path)
{
    return Read(ReadVersion2, path, "ERROR: Problem in ImportFileData function.");
}

bool wImportWizard::Import3File(const QString& path)
{
    return Read(ReadVersion3, path, "ERROR: Problem in ImportFile function.");
}

bool wImportWizard::Read(std::optional<Source> (*reader)(const QString&), const QString& path,
                         const QString& failure)
{
    try {
        std::optional<Source> read = reader(path);
        if (!read)
            return false;
        source = std::move(*read);
        RequireDistinctIDs(source);
        if (!EraseFileContents)
            Renumber(source, m_host.quilloryDB());
    } catch (const Error&) {
        MsgBox(failure);
        return false;
    }

    // The statistics refer to the IDs of the players and games, and get new ones themselves.
    cclImpPlayers->OpenFromData(source.players, ImportTable::Players, true, 1);
    cclImpGames->OpenFromData(source.games, ImportTable::Games, true, 1);
    cclImpStats->OpenFromData(source.stats, ImportTable::Stats, false, 1);
    return true;
}

void wImportWizard::ShowPage(int page)
{
    ppPage->SetValue(page);
    stTitle->setText(kTitles.at(page));
    bPrev->setEnabled(page > 0);
    bNext->setText(OnLastPage() ? "Import" : "Next");
}

bool wImportWizard::OnLastPage() const
{
    return ppPage->Value() == ppPage->PageCount() - 1;
}

void wImportWizard::Next()
{
    if (!OnLastPage()) {
        ShowPage(ppPage->Value() + 1);
        return;
    }
    const bool imported = Guarded([this] { Import(); });
    if (imported)
        accept();
    emit Imported();
}

void wImportWizard::Import()
{
    Database& db = m_host.quilloryDB();
    Transaction transaction(db);
    if (EraseFileContents)
        EraseSeason(db);
    cclImpPlayers->ImportFromData(source.players);
    cclImpGames->ImportFromData(source.games);
    cclImpStats->ImportFromData(source.stats);
    transaction.Commit();
    m_host.SetSaved(false);
}

} // namespace quillory
