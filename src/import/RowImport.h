// Turns lines into new rows of a table.
#pragma once

#include "import/Lines.h"

#include <QSet>

namespace quillory {

// Which column each field of a line goes into.
struct Mapping {
    QString table;
    QStringList columns; // by field; empty for a field that is left out

    bool IsEmpty() const { return columns.join(QString()).isEmpty(); }
};

// The column converts a field as it would any text. An empty field gives a number or boolean column its
// default. Surplus fields are skipped. A statistics row must name a player and a game of the document: the
// table does not link them itself, and a row of a file imported before its players would otherwise go to
// whoever has that ID later. Failures throw DatabaseError.
class RowImport {
public:
    // Whether a statistics row must name a player and a game that the document has.
    enum class Links {
        Checked,
        // The lines come from a whole other document, whose players, games and statistics come in together
        // and keep their links, as they were there.
        AsTheyCome,
    };

    RowImport(Database& db, const Mapping& mapping, Links links = Links::Checked);

    // A line with nothing in it is passed over.
    void Insert(Line line);

    int Inserted() const { return m_inserted; }

private:
    struct Target {
        size_t field;
        bool isBoolean;
        bool isNumeric; // the engine turns a text that reads as a number into one
        Value whenEmpty;
    };

    // A column that names a row of another table.
    struct Link {
        size_t value; // in m_values
        const char* noun;
        QSet<qint64> ids;
        Statement exists; // for an ID that is not a whole number
    };
    void RequireLinkedRows();

    Statement m_insert;
    std::vector<Target> m_targets;
    std::vector<Link> m_links;
    Values m_values; // kept, so that a line costs no allocation of its own
    int m_inserted = 0;
};

} // namespace quillory
