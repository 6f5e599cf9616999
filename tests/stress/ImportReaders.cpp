#include "stress/ImportReaders.h"

#include "import/DelimitedFile.h"
#include "import/Fixtures.h"
#include "import/RowImport.h"
#include "import/wImportWizard.h"
#include "stress/SampleSeason.h"
#include "support/Gui.h"
#include "support/Rows.h"
#include "support/TestHost.h"

namespace quillory {
namespace {

// One document serves every input, so each must undo its changes.
TestHost& Host()
{
    static TestHost host;
    if (host.quilloryDB().Query("SELECT 1 FROM Players").IsEmpty())
        host.document = SampleSeason(Sport::baseball, 2, 2);
    return host;
}

void ReadDelimitedFile(const QByteArray& bytes)
{
    Database& db = Host().quilloryDB();
    const Transaction undone(db);
    RowImport rows(db, {"Players", {"Last", "Active", "Age"}});
    DelimitedFile file(FileWith(Host().folder, bytes), bytes.contains('\t') ? u'\t' : u',');
    while (const std::optional<Line> line = file.ReadLine())
        rows.Insert(*line);
}

QByteArrayList DelimitedFiles()
{
    return {"\xef\xbb\xbf\"Lee, \"\"Jr.\"\"\",True,17\r\n\r\nPe\xc3\xb1o,,,surplus\r\n", "Pe\xf1o\tFalse\t\r",
            QByteArray::fromHex("fffe 3dd800de 0900 3100 0900 3900 0a00")};
}

QStringList Season(Database& db)
{
    return Rows(db, "SELECT * FROM Players") + Rows(db, "SELECT * FROM Games") +
           Rows(db, "SELECT * FROM Stats");
}

void ReadOlderDocument(const QByteArray& bytes)
{
    Database& db = Host().quilloryDB();
    const QStringList before = Season(db);
    const Transaction undone(db);

    const bool erase = bytes.size() % 2 == 0;
    wImportWizard wizard(Host(), nullptr, erase);
    if (wizard.ImportFileData(FileWith(Host().folder, bytes))) {
        for (int page = 0; page < 3; ++page)
            Find<BevelButton>(wizard, "bNext").click();
    }
    if (wizard.result() != QDialog::Accepted) {
        Require(Season(db) == before, "a file that is refused changes nothing");
        throw Error("The file was refused.");
    }
}

QByteArrayList OlderDocuments()
{
    return {OlderDocument(), OlderDocument() + '\n', Wrapped(OlderDocument())};
}

} // namespace

const Reader kDelimitedFileReader = {"delimited-file", ReadDelimitedFile, DelimitedFiles};
const Reader kOlderDocumentReader = {"older-document", ReadOlderDocument, OlderDocuments};

} // namespace quillory
