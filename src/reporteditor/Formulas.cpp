#include "reporteditor/Formulas.h"

#include "model/db/Variables.h"
#include "model/lists/ReportSql.h"
#include "model/sports/SportInterface.h"
#include "platform/Text.h"

namespace quillory {

FormulaTest TestFormula(Database& db, const ListClass& report, const ListFieldsClass& field)
{
    using namespace ReportSql;
    try {
        const QStringList trials = ColumnTrials(db, report, field);
        const RecordSet result = db.QueryReadOnly(ForChoice(trials.first(), 0));
        for (const QString& totals : trials.sliced(1))
            db.QueryReadOnly(ForChoice(totals, 0));
        return {.valid = true, .message = "Syntax is Valid (" + result.At(0, 0).Text() + u')'};
    } catch (const DatabaseError& error) {
        return {.message = error.EngineMessage()};
    } catch (const Error& error) {
        return {.message = error.Message(), .named = true};
    }
}

const QStringList& ReportKindNames()
{
    static const QStringList names = {"Overall", "Player", "Game (Boxscore)", "Text Area", "Link"};
    return names;
}

bool HasColumns(ReportKind kind)
{
    return kind != ReportKind::TextArea && kind != ReportKind::Link;
}

QList<Favorite> ReadFavorites(const QString& text)
{
    constexpr QStringView kAs = u" AS ";

    QList<Favorite> favorites;
    if (text.isEmpty())
        return favorites;
    for (const QString& line : ReplaceLineEndings(text, "\r").split(u'\r')) {
        const QStringList fields = line.split(u'\t');
        const QString definition = fields.value(1);
        const qsizetype as = definition.lastIndexOf(kAs, Qt::CaseInsensitive);
        favorites << Favorite{.name = fields.value(0),
                              .formula = as < 0 ? QString() : definition.left(as),
                              .heading = as < 0 ? definition : definition.mid(as + kAs.size()),
                              .format = fields.value(2)};
    }
    return favorites;
}

QList<Favorite> FavoritesOf(Database& db, const SportInterface& sport, ReportKind kind)
{
    const QStringList defaults = {sport.kCommonOverall(), sport.kCommonPlayer(), sport.kCommonGame()};
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= defaults.size())
        return {};
    return ReadFavorites(
        DatabaseGlobals::GetVariable(db, "Favorites " + ReportKindNames()[index], defaults[index]));
}

} // namespace quillory
