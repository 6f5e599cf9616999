#include "reports/Chooser.h"

#include "model/db/Variables.h"
#include "model/util/MessageBoxes.h"
#include "model/util/Strings.h"

namespace quillory {

using namespace DatabaseGlobals;

namespace {

struct Source {
    const char* table;
    const char* from;
    const char* formatVariable;
    const char* filterVariable;
    const char* orderVariable;
    const char* defaultFormat;
    const char* defaultOrder;
    const char* defaultFormatCaption; // as the preferences page names the defaults
    const char* defaultOrderCaption;
    const char* partialFormat; // makes do with whichever values the record has
};

constexpr Source kPlayers = {.table = "Players",
                             .from = "Players p",
                             .formatVariable = "PopupMenu Format Players",
                             .filterVariable = "PopupMenu Player Where Clause",
                             .orderVariable = "PopupMenu Order Players",
                             .defaultFormat = "p.Last || ', ' || p.first",
                             .defaultOrder = "p.Last, p.First",
                             .defaultFormatCaption = "Last, First",
                             .defaultOrderCaption = "Last Name",
                             .partialFormat =
                                 "trim(ifnull(p.Last, '') || ', ' || ifnull(p.First, ''), ', ')"};

constexpr Source kGames = {.table = "Games",
                           .from = "Games",
                           .formatVariable = "PopupMenu Format Games",
                           .filterVariable = "PopupMenu Games Where Clause",
                           .orderVariable = "PopupMenu Order Games",
                           .defaultFormat = "Opponent || ' (' || Result || ', ' || Score || ')'",
                           .defaultOrder = "GameNo",
                           .defaultFormatCaption = "Opponent (Result, Score)",
                           .defaultOrderCaption = "Game Number",
                           .partialFormat =
                               "ifnull(Opponent, '') || ifnull(' (' || ifnull(Result, Score) || ')', '')"};

struct Fragments {
    QString format;
    QString filter;
    QString order;
};

struct Attempt {
    QList<ChooserEntry> entries = {};
    std::optional<DatabaseError> error = {};
};

Attempt TryQuery(Database& db, const Source& source, const Fragments& sql)
{
    Attempt attempt;
    try {
        for (const Record row : db.QueryReadOnly("SELECT ID, " + sql.format + " FROM " + source.from + u' ' +
                                                 sql.filter + " ORDER BY " + sql.order))
            attempt.entries << ChooserEntry{row[0].Id(), row[1].Text()};
    } catch (const DatabaseError& error) {
        attempt.error = error;
    }
    return attempt;
}

void ClearFilter(DocumentHost& host, const Source& source, QObject* window)
{
    SetVariable(host.quilloryDB(), source.filterVariable, {});
    host.SetSaved(false);
    QuilloryGlobals::MsgBoxZk(
        QString("Incorrect WHERE clause identified under preferences (Report Popup Menu Options, Filter). "
                "The '%1' filter preference has now been set to 'None'.")
            .arg(source.table),
        window);
}

enum class Fragment { Format, Order };

// Sets a format or an order that the database refuses back to its default, and says so.
void ResetFragment(DocumentHost& host, const Source& source, QObject* window, Fragment fragment)
{
    const bool order = fragment == Fragment::Order;
    SetVariable(host.quilloryDB(), order ? source.orderVariable : source.formatVariable,
                order ? source.defaultOrder : source.defaultFormat);
    host.SetSaved(false);
    const QString message =
        order ? "Incorrect ORDER BY clause identified under preferences (Report Popup Menu Options, Order). "
                "The '%1' order preference has now been set to '%2'."
              : "Incorrect format identified under preferences (Report Popup Menu Options, Format). "
                "The '%1' format preference has now been set to '%2'.";
    QuilloryGlobals::MsgBoxZk(
        message.arg(source.table, order ? source.defaultOrderCaption : source.defaultFormatCaption), window);
}

// Resets each stored format or order that fails on its own, or both when they fail only together, and
// returns the fragments to go on with.
Fragments ResetFaultyFragments(DocumentHost& host, const Source& source, QObject* window, Fragments sql)
{
    Database& db = host.quilloryDB();
    const bool customFormat = sql.format != source.defaultFormat;
    const bool customOrder = sql.order != source.defaultOrder;
    if (!customFormat && !customOrder)
        return sql;
    if (TryQuery(db, source, {"ID", {}, "ID"}).error)
        return sql; // the table itself cannot be read, which no preference mends

    bool badFormat = customFormat && TryQuery(db, source, {sql.format, {}, "ID"}).error;
    bool badOrder = customOrder && TryQuery(db, source, {"ID", {}, sql.order}).error;
    if (!badFormat && !badOrder) {
        badFormat = customFormat;
        badOrder = customOrder;
    }
    if (badFormat) {
        ResetFragment(host, source, window, Fragment::Format);
        sql.format = source.defaultFormat;
    }
    if (badOrder) {
        ResetFragment(host, source, window, Fragment::Order);
        sql.order = source.defaultOrder;
    }
    return sql;
}

QList<ChooserEntry> QueryEntries(DocumentHost& host, const Source& source, QObject* window,
                                 const Fragments& stored, bool mayReset = true)
{
    Database& db = host.quilloryDB();
    const Attempt preferred = TryQuery(db, source, stored);
    if (!preferred.error)
        return preferred.entries;

    const Attempt unfiltered = TryQuery(db, source, {stored.format, {}, stored.order});
    if (!unfiltered.error) {
        ClearFilter(host, source, window);
        return unfiltered.entries;
    }

    // The format or the order is at fault. Once they are back at their defaults the filter is judged afresh.
    if (mayReset) {
        if (const Fragments sound = ResetFaultyFragments(host, source, window, stored);
            sound.format != stored.format || sound.order != stored.order)
            return QueryEntries(host, source, window, sound, false);
    }

    // The defaults fail only for a field that the user has removed, which is no error. The filter may be
    // sound, so it stays and is used if it can be.
    for (const QString& where : {stored.filter, QString()}) {
        for (const Fragments& sql :
             {Fragments{source.defaultFormat, where, source.defaultOrder},
              Fragments{source.defaultFormat, where, "ID"}, Fragments{"ID", where, "ID"}}) {
            if (const Attempt plainer = TryQuery(db, source, sql); !plainer.error)
                return plainer.entries;
        }
    }
    return {};
}

// One NULL, such as the score of a game still to be played, makes NULL of all that a format joins it to.
void NameBlankEntries(Database& db, const Source& source, QList<ChooserEntry>& entries)
{
    for (ChooserEntry& entry : entries) {
        if (!entry.text.trimmed().isEmpty())
            continue;
        const QString id = Globals::Str(entry.id);
        const Attempt partial = TryQuery(db, source, {source.partialFormat, "WHERE ID = " + id, "ID"});
        const QString text = partial.entries.value(0).text.trimmed();
        entry.text = text.isEmpty() ? id : text;
    }
}

} // namespace

QList<ChooserEntry> ChooserEntries(DocumentHost& host, ReportKind kind, QObject* window)
{
    if (!ReportType{kind}.HasChooser())
        return {};

    const Source& source = kind == ReportKind::Player ? kPlayers : kGames;
    Database& db = host.quilloryDB();
    QList<ChooserEntry> entries = QueryEntries(host, source, window,
                                               {GetVariable(db, source.formatVariable, source.defaultFormat),
                                                GetVariable(db, source.filterVariable),
                                                GetVariable(db, source.orderVariable, source.defaultOrder)});
    NameBlankEntries(db, source, entries);
    return entries;
}

int ChooserRow(const QList<ChooserEntry>& entries, int remembered)
{
    if (entries.isEmpty())
        return -1;
    return remembered >= 0 && remembered < entries.size() ? remembered : 0;
}

QString GetReportName(const StoredReport& report, const std::optional<ChooserEntry>& entry)
{
    return entry ? report.Name + Globals::Str(entry->id) : report.Name;
}

} // namespace quillory
