// What a page sees of the window that it lies in.
#pragma once

#include <QString>

namespace quillory {

class Database;
class SportInterface;

// The pages of the document window. Documents store the numbers.
enum class Panel {
    Roster = 0,
    Games = 1,
    Reports = 2,
    ReportEditor = 3,
    Preferences = 4,
    Import = 5,
    Ftp = 6
};

class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    virtual Database& quilloryDB() = 0;
    virtual const SportInterface& sport() const = 0;

    // The document's file; it does not exist while the document has never been saved.
    virtual QString theFile() const = 0;

    // False marks the document changed.
    virtual void SetSaved(bool saved) = 0;
    virtual bool Saved() const = 0;

    virtual void GoToPanel(Panel panel) = 0;
    virtual Panel CurrentPanel() const = 0;

    // Asks whether "the selected <what>" is to be deleted.
    virtual bool ConfirmDelete(const QString& what) = 0;
};

} // namespace quillory
