// The import page: which field of a delimited file goes into which column.
#pragma once

#include "import/RowImport.h"
#include "model/DocumentHost.h"
#include "toolkit/Controls.h"
#include "toolkit/Holder.h"
#include "toolkit/Listbox.h"
#include "toolkit/PopupMenu.h"

#include <QCheckBox>
#include <QLineEdit>

namespace quillory {

// The rows of the table popup.
enum class ImportTable { Players = 0, Games = 1, Stats = 2 };

// In the document window it imports files. The wizard shows only its grid, and hands it the lines.
class ccImport : public Holder {
    Q_OBJECT

public:
    explicit ccImport(DocumentHost& host);

    PopupMenu* puImportTable;
    QCheckBox* cbAutoAssign;
    QLineEdit* ImportFile;
    BevelButton* bOpen;
    PopupMenu* puDelimiter;
    QCheckBox* ImportHasHeader;
    Listbox* lbImport; // a row per field: its name, a sample and its column
    Label* ImportStatus;
    BevelButton* bImport;

    QChar delim() const;

    // Leaves only the grid showing.
    void SetPositions();

    // Shows the fields of the first line, with samples from the line `recordNumber`. Only with `includeKey`
    // is a field assigned to the table's ID.
    void OpenFromData(const Lines& data, ImportTable table, bool includeKey, size_t recordNumber);

    // Inserts the lines of another document, whose players, games and statistics come in together, within the
    // caller's transaction. Throws Error.
    void ImportFromData(const Lines& data);

signals:
    // A file has been imported, perhaps only in part.
    void Imported();

private:
    void ChooseFile();
    void ShowFields();
    bool ChooseColumn(int row, int column);
    QString TableName() const;
    Mapping CurrentMapping() const;

    // How far an import from a file has come.
    struct ImportProgress {
        int inserted = 0;
        qsizetype line = 0; // where the record last read begins
    };
    void ImportFromFile();
    void InsertFile(const Mapping& mapping, ImportProgress& progress);

    DocumentHost& m_host;

    // The lines that the grid shows, so that they can be matched to another table's columns.
    struct Preview {
        Line first;
        Line sample;
        bool includeKey = false;
    };
    Preview m_preview;
};

} // namespace quillory
