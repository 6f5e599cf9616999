#include "reporteditor/Formulas.h"

#include "model/db/Variables.h"
#include "model/lists/ReportSql.h"
#include "model/sports/SportInterface.h"
#include "platform/Text.h"

#include <optional>

namespace quillory {

QString sqlString(const QString& formula)
{
    const bool players = ContainsNoCase(formula, u"p.");
    const bool games = ContainsNoCase(formula, u"g.");

    using namespace ReportSql;
    QString query = "SELECT " + EndingOwnLine(formula) + u' ';
    if (ContainsNoCase(formula, u"s.") || (players && games)) {
        query.append(u"FROM ").append(kStatsTable);
        if (players)
            query.append(kPlayersJoin);
        if (games)
            query.append(kGamesJoin);
    } else if (players) {
        query.append(u"FROM ").append(kPlayersTable);
    } else if (games) {
        query.append(u"FROM ").append(kGamesTable);
    }
    return query;
}

// A report that names a column without its prefix takes the statistics with their players and games, so the
// formula is valid when it runs there too.
FormulaTest TestFormula(Database& db, const QString& formula)
{
    using namespace ReportSql;
    const QString joined = "SELECT " + EndingOwnLine(formula) + " FROM " + JoinedTables();
    std::optional<DatabaseError> refusal;
    for (const QString& query : {sqlString(formula), joined}) {
        try {
            const RecordSet result = db.QueryReadOnly(ForChoice(query, 0));
            return {true, "Syntax is Valid (" + result.At(0, 0).Text() + u')'};
        } catch (const DatabaseError& error) {
            if (!refusal)
                refusal = error;
        }
    }
    return {false, refusal->EngineMessage()};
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
