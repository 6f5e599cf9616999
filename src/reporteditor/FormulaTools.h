// The formula field with what helps to fill it: the operator buttons, the test, and the four lists to pick
// from.
#pragma once

#include "reporteditor/Formulas.h"

#include <QObject>

#include <functional>

class QWidget;

namespace quillory {

class FormulaField;
class Holder;
class Label;
class Listbox;

class FormulaTools : public QObject {
    Q_OBJECT

public:
    // The lists go on the page, and all else into its group box.
    FormulaTools(Database& db, Holder& page, QWidget& group);

    FormulaField* efFormula;

    // What the Test button shows: the verdict on the current column.
    std::function<FormulaTest()> testCurrent;

    // Lists the columns that the tables have now.
    void LoadTables();
    void FillFavoritesList(const QList<Favorite>& favorites);
    void EnableLists(bool enabled);

signals:
    void FavoriteChosen(const quillory::Favorite& favorite);

private:
    void AddOperators(Holder& page, QWidget& group);
    void AddLists(Holder& page);
    void Test();

    Database& m_db;
    Label* fieldStatus;
    Listbox* lbFavorites;
    QList<Listbox*> m_tableLists;
    QList<Favorite> m_favorites;
};

// The look of the lines that say how a test or a save went.
void ShowStatus(Label& line, const QString& text, bool good);

} // namespace quillory
