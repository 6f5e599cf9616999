#include "stress/DocumentReaders.h"

#include "mainwindow/Pages.h"
#include "mainwindow/wMainWin.h"
#include "model/db/RecordText.h"
#include "model/db/Variables.h"
#include "model/lists/ReportSql.h"
#include "platform/Command.h"
#include "platform/Files.h"
#include "reporteditor/ReportDraft.h"
#include "reports/ExchangeText.h"
#include "reports/ReportPrinter.h"
#include "reports/web/WebPages.h"
#include "stress/SampleSeason.h"
#include "support/Gui.h"
#include "support/TestHost.h"
#include "toolkit/print/Printer.h"

#include <QDataStream>
#include <QRandomGenerator>

#include <array>
#include <set>

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr std::array kTables = {"Players", "Games", "Stats", "Lists", "ListFields", "Variables"};

QString Scratch(const QString& name)
{
    return QDir::home().filePath(name);
}

// Unencrypted, since a changed byte of an encrypted file is only ever refused, and a key takes long to
// derive.
QByteArray PlainFile(Database& db)
{
    const QString path = Scratch("Plain.qlx");
    ReplaceFile(path, {}, Sync::Later);
    {
        const Attachment plain(db, "plain", path, {}, Attachment::Access::Write);
        for (const Record table : db.Query("SELECT name, sql FROM sqlite_master WHERE type = 'table'")) {
            db.Execute(table["sql"].Text().replace("CREATE TABLE ", "CREATE TABLE plain."));
            db.Execute(u"INSERT INTO plain.%1 SELECT * FROM main.%1"_qs.arg(table["name"].Text()));
        }
    }
    return ReadFile(path);
}

std::unique_ptr<Document> ReadDocument(const QByteArray& bytes)
{
    ReplaceFile(Scratch("Team.qlx"), bytes, Sync::Later);
    return Document::Read(Scratch("Team.qlx"));
}

// One report of each kind, and every setting that a window saves.
QByteArray SmallFile(Sport sport)
{
    wMainWin window(SampleSeason(sport, 2, 2), Scratch("Untitled"));
    Database& db = window.quilloryDB();
    std::set<ReportKind> kinds;
    for (const StoredReport& report : StoredReports::Load(db)) {
        if (!kinds.insert(report.Type.kind).second)
            StoredReports::Remove(db, {report.ID});
    }
    window.pages().SavePrefs();
    for (const char* name :
         {"Main Window", "Main Window Panel", "Default Report Row Height", "Print Text Font",
          "Print Text Size", "PopupMenu Format Games", "PopupMenu Order Players",
          "PopupMenu Player Where Clause", "Report Header StyledText", "Report Column Widths Mode",
          "User Printer Settings", "Saved Set 3Short"}) {
        if (!HasVariable(db, name))
            SetVariable(db, name, {});
    }
    return PlainFile(db);
}

QByteArrayList SmallFiles()
{
    static const QByteArrayList files = {SmallFile(Sport::baseball), SmallFile(Sport::basketball),
                                         SmallFile(Sport::soccer)};
    return files;
}

void PrintAndPublish(DocumentHost& host)
{
    Guarded([&] {
        PrintJob job(PageSetupFromText({}));
        ReportPrinter(host, job, nullptr).PrintCheckedReports();
    });
    ReportCatalog catalog(host, nullptr);
    WebPages pages(host.quilloryDB(), catalog);
    for (const StoredReport& report : catalog.Reports()) {
        const ReportChoice page = catalog.Remembered(report);
        if (report.Show && report.Type.kind != ReportKind::Link)
            Require(IsPlainName(pages.FileName(page)), "a page stays in its folder");
        Guarded([&] { pages.CreateWebReport(page); });
    }
}

void ReadDocumentFile(const QByteArray& bytes)
{
    TestHost host;
    host.document = ReadDocument(bytes);
    PrintAndPublish(host);
}

Value NextValue(QDataStream& in)
{
    static const QStringList kTexts = u"|0|-1|1|2|3|4|7|99|-99|1000000|2147483647|-2147483648|"
                                      u"9223372036854775807|1e308|-1e308|1e999|0.5|nan|"
                                      "True|False|1:-5|2:2147483647|*|0*|-3*|1e30*|50%|1e30%|-1,-1,-1,-1|"
                                      "2147483647,2147483647,99999,99999|,|'|\"|"
                                      ";|#idx#|#link#|p.ID|s.Nothing|NULL|1e999/0.1|SELECT 1|SELECT 1e999, "
                                      "NULL, x'00'|Players|Stats|Variables|"
                                      "../up|#.000|0000-00-00|9999-99-99|<b>|\r\n"_qs.split(u'|');

    quint8 choice = 0;
    in >> choice;
    if (choice < 3 * kTexts.size())
        return kTexts[choice % kTexts.size()];
    if (choice % 8 == 0)
        return {};
    const QByteArray bytes = in.device()->read(choice % 32);
    return choice % 8 == 1 ? Value(bytes) : Value(QString::fromUtf8(bytes));
}

// Three bytes choose a cell. It gets a new value, or its row or its whole column does.
void Damage(Database& db, QDataStream& in)
{
    quint8 what = 0;
    quint8 row = 0;
    quint8 column = 0;
    in >> what >> row >> column;
    const QString table = kTables[what % kTables.size()];
    const QStringList columns = GetTableColumnNames(db, table, Key::With);
    const QString update =
        u"UPDATE %1 SET %2 = ?"_qs.arg(table, QuoteIdentifier(columns[column % columns.size()]));
    const QString where =
        u" WHERE ID = (SELECT ID FROM %1 LIMIT 1 OFFSET %2 % max(1, (SELECT count(*) FROM %1)))"_qs.arg(table)
            .arg(row);
    try {
        if (what >= 244)
            db.Execute("DELETE FROM " + table + where);
        else
            db.Execute(what >= 226 ? update : update + where, NextValue(in));
    } catch (const DatabaseError&) {
        // No file could hold that.
    }
}

// The bytes are changes to a sound document, which then goes through every page of a window.
void ReadDocumentContents(const QByteArray& bytes)
{
    std::unique_ptr<Document> document =
        ReadDocument(SmallFiles()[quint8(bytes.isEmpty() ? 0 : bytes[0]) % 3]);
    for (QDataStream in(bytes.mid(1)); !in.atEnd();)
        Damage(document->quilloryDB(), in);

    wMainWin window(ReadDocument(PlainFile(document->quilloryDB())), Scratch("Team.qlx"));
    window.show();
    for (const Panel panel :
         {Panel::Roster, Panel::Games, Panel::Reports, Panel::Preferences, Panel::Import}) {
        Guarded([&] { window.GoToPanel(panel); });
        for (Listbox* list : window.findChildren<Listbox*>()) {
            for (int row = 0; list->isVisible() && row < std::min(list->ListCount(), 5); ++row)
                Guarded([&] { list->SetListIndex(row); });
        }
        window.grab();
    }
    PrintAndPublish(window);
    window.pages().SavePrefs();
}

QByteArrayList RandomChanges()
{
    QRandomGenerator random(1);
    QByteArrayList samples;
    for (int words = 1; words <= 24; ++words) {
        std::vector<quint32> numbers(words);
        random.fillRange(numbers.data(), words);
        samples << QByteArray(reinterpret_cast<const char*>(numbers.data()),
                              words * qsizetype(sizeof(quint32)));
    }
    return samples;
}

void ReadExchangeText(const QByteArray& bytes)
{
    static TestHost host;
    if (host.quilloryDB().Query("SELECT 1 FROM Players").IsEmpty()) {
        host.document = SampleSeason(Sport::baseball, 2, 2);
        for (const StoredReport& report : StoredReports::Load(host.quilloryDB()))
            StoredReports::Remove(host.quilloryDB(), {report.ID});
    }
    const Transaction undone(host.quilloryDB());
    ExchangeText::Import(host.quilloryDB(), QString::fromUtf8(bytes));
    PrintAndPublish(host);
}

QByteArrayList ExchangeTexts()
{
    const std::unique_ptr<Document> document = SampleSeason(Sport::baseball, 0, 0);
    Database& db = document->quilloryDB();
    QByteArrayList samples;
    for (const StoredReport& report : StoredReports::Load(db))
        samples << ExchangeText::Write(db, {report.ID}).toUtf8();
    return samples;
}

// A report's additional instructions, then the formula of each column, each after a tab.
ListClass ReportOfLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(u'\t');
    ListClass report{.Name = "Read", .Type = ReportKind::Overall, .sqlAddOns = lines.takeFirst()};
    report.usingTotals = report.sqlAddOns.contains(u'\n'); // as the stored reports of several lines have them
    for (const QString& formula : std::as_const(lines)) {
        const int order = static_cast<int>(report.Fields.size()) + 1;
        report.Fields << ListFieldsClass{.colExpression = formula,
                                         .aliasName = "C" + QString::number(order),
                                         .fieldOrder = order,
                                         .Format = order == 1 ? "TOTALS" : "#0"};
    }
    return report;
}

// What the save accepts, and the list runs, each column's test accepts too.
void ReadReportFormulas(const QByteArray& bytes)
{
    static TestHost host;
    if (host.quilloryDB().Query("SELECT 1 FROM Players").IsEmpty())
        host.document = SampleSeason(Sport::baseball, 2, 2);
    Database& db = host.quilloryDB();
    ReportDraft draft(db, std::nullopt);
    draft.report = ReportOfLines(bytes);
    ListClass built = draft.report;
    const QString refusal = built.CreateSQLSelectStatement(db);
    bool namedBefore = false;
    for (const ListFieldsClass& field : std::as_const(draft.report.Fields)) {
        const FormulaTest test = draft.TestField(field);
        Require(refusal.isEmpty() <= test.valid, "a column of a report that builds passes its test");
        // The build names the first such column.
        Require(!test.named || namedBefore || refusal == "Error: " + test.message,
                "a column's named fault is the build's");
        namedBefore = namedBefore || test.named;
    }
    if (!refusal.isEmpty())
        throw Error(refusal);
    db.QueryReadOnly(ReportSql::ForChoice(built.sqlSelect, 1));
}

QByteArrayList ReportFormulas()
{
    QByteArrayList samples = {
        "GROUP BY p.ID\tp.Last\t(SELECT max(s.Plate) FROM Stats s WHERE s.PlayerID = p.ID)",
        "WHERE s.PlayerID = #idx#\tg.Opponent\ts.Runs*1.0/s.Plate"};
    const std::unique_ptr<Document> document = SampleSeason(Sport::baseball, 0, 0);
    for (const StoredReport& stored : StoredReports::Load(document->quilloryDB())) {
        const std::optional<ListClass> report =
            ListClass::CreateFromDatabase(document->quilloryDB(), stored.ID);
        if (!report || report->Fields.isEmpty())
            continue;
        QStringList lines = {report->sqlAddOns};
        for (const ListFieldsClass& field : report->Fields)
            lines << field.colExpression;
        samples << lines.join(u'\t').toUtf8();
    }
    return samples;
}

} // namespace

const Reader kDocumentFileReader = {"document-file", ReadDocumentFile, SmallFiles};
const Reader kDocumentContentsReader = {"document-contents", ReadDocumentContents, RandomChanges};
const Reader kExchangeTextReader = {"exchange-text", ReadExchangeText, ExchangeTexts};
const Reader kReportFormulasReader = {"report-formulas", ReadReportFormulas, ReportFormulas};

} // namespace quillory
