// Trying out a column's formula, and the ready-made formulas that the editor offers.
#pragma once

#include "model/lists/ListClass.h"

namespace quillory {

class SportInterface;

struct FormulaTest {
    bool valid = false;
    QString message;    // with the formula's first value, or else what is wrong with it
    bool named = false; // refused before it runs, by the message that the save gives too, which names it
};

// Tries a column of the report as the report runs it, heading and all, over the tables that the whole
// report reads. The Test button and the save take this one verdict.
FormulaTest TestFormula(Database& db, const ListClass& report, const ListFieldsClass& field);

// "Overall", "Player", "Game (Boxscore)", "Text Area" and "Link", in the order of ReportKind.
const QStringList& ReportKindNames();

// Whether reports of the kind are made of columns, rather than of a text.
bool HasColumns(ReportKind kind);

struct Favorite {
    QString name;
    QString formula;
    QString heading;
    QString format;

    bool operator==(const Favorite&) const = default;
};

// A line per entry: its name, "<formula> AS <heading>" and its format, separated by tabs.
QList<Favorite> ReadFavorites(const QString& text);

// The document's own favourites for the kind, or else those of its sport.
QList<Favorite> FavoritesOf(Database& db, const SportInterface& sport, ReportKind kind);

} // namespace quillory
