// One column of a list or report: a row of table ListFields.
#pragma once

#include "platform/Database.h"

namespace quillory {

// Documents store the numbers.
enum class Align { Default = 0, Left = 1, Center = 2, Right = 3 };

struct ListFieldsClass {
    RowId ID = 0;
    RowId ListID = 0;
    QString colExpression = {};
    QString aliasName = {};
    Align Alignment = Align::Default;
    bool Show = false;
    int fieldOrder = 0;
    QString colWidth = {}; // "40" pixels, "5%" or the share "1*"
    QString Format = {};   // a number pattern, or the text of the column's totals cell

    static ListFieldsClass FromRecord(Record row);

    // A column line of the list text form. Reading throws Error when the line is too short.
    static ListFieldsClass FromText(const QString& line, const QString& delimiter = ";");
    QString SaveAsText(const QString& delimiter = ";") const;

    // Inserts the column under the given list, or its own; the database picks the row's ID.
    void AddToDatabase(Database& db, std::optional<RowId> list = {}) const;

    // Writes the row of this ID, or inserts the column when there is none.
    void UpdateDatabase(Database& db) const;

    bool operator==(const ListFieldsClass&) const = default;
};

// The columns of a list, shown or not, in their order.
QList<ListFieldsClass> LoadListFields(Database& db, RowId list);

} // namespace quillory
