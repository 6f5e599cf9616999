// A user may remove most columns of the three tables. What is left of the program must then do without them.
#include "grids/rules/ListStructure.h"
#include "mainwindow/ChooserPresets.h"
#include "mainwindow/wMainWin.h"
#include "model/db/Variables.h"
#include "model/lists/ListClass.h"
#include "reports/ExchangeText.h"
#include "support/Gui.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "toolkit/Listbox.h"
#include "toolkit/MenuDispatch.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace quillory {
namespace {

// Closes every dialog and menu that a command opens, as soon as it is up.
class Dismisser {
public:
    Dismisser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget* shown = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                   : QApplication::activeModalWidget())
                shown->close();
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

// Removes every column that its list can give up, through the column editor's rule.
void RemoveColumns(Database& db, const SportInterface& sport, const QString& table, RowId listID)
{
    InputList list(db, table, listID, table == u"Stats");
    QList<FieldDraft> drafts = ListStructure::Load(list);
    drafts.removeIf([&](const FieldDraft& draft) {
        const QString column = ListStructure::ColumnOf(list, draft);
        return !column.isEmpty() && !ListStructure::IsRequiredColumn(sport, column);
    });
    ListStructure::Save(list, sport, drafts);
}

// Those that end the window, or start another program's work, tell nothing of its columns.
bool IsLeftOut(const QString& item)
{
    static const QStringList kLeftOut = {"FileClose", "FileQuit", "FileNew", "FileOpen", "HelpAbout"};
    return kLeftOut.contains(item) || item.startsWith(u"Window");
}

// Goes ahead with everything but deleting, and builds web sites into a folder of its own.
class GoingAhead : public ScriptedUser {
public:
    Answer Ask(const Question& question, QObject* parent) override
    {
        ScriptedUser::Ask(question, parent);
        return question.message.startsWith(u"Are you sure") ? Answer::Cancel : Answer::Action;
    }

    std::optional<FileChoice> ChooseFile(const FileRequest& request, QObject* parent) override
    {
        ScriptedUser::ChooseFile(request, parent);
        if (request.kind != FileRequest::Kind::Folder)
            return std::nullopt;
        return FileChoice{m_folder.path()};
    }

private:
    QTemporaryDir m_folder;
};

struct Case {
    QString table;
    QList<RowId> lists;
};

// A preference of the reports' chooser, the control that shows it and the words that say it was set back.
struct ChooserPreference {
    QString variable;
    QString control;
    QList<Preset> presets;
    QString reset;
};

const QList<ChooserPreference>& ChooserPreferences()
{
    using namespace ChooserPresets;
    static const QList<ChooserPreference> preferences = {
        {"PopupMenu Format Players", "pmFormatPlayer", kPlayerFormats, "The 'Players' format preference"},
        {"PopupMenu Order Players", "pmOrderPlayer", kPlayerOrders, "The 'Players' order preference"},
        {"PopupMenu Format Games", "pmFormatGames", kGameFormats, "The 'Games' format preference"},
        {"PopupMenu Order Games", "pmOrderGames", kGameOrders, "The 'Games' order preference"}};
    return preferences;
}

// Run n stores the nth preset of each chooser preference, the first being the default, so that the runs
// together store every preset.
int ChooserRuns()
{
    qsizetype runs = 0;
    for (const ChooserPreference& preference : ChooserPreferences())
        runs = std::max(runs, preference.presets.size());
    return static_cast<int>(runs);
}

void StoreChooserPresets(Database& db, int run)
{
    for (const ChooserPreference& preference : ChooserPreferences()) {
        const QList<Preset>& presets = preference.presets;
        DatabaseGlobals::SetVariable(db, preference.variable, presets[run % presets.size()].value);
    }
}

class RemovedColumns : public testing::TestWithParam<std::tuple<Sport, int>> {};

TEST_P(RemovedColumns, EveryCommandOnEveryPageDoesWithoutThem)
{
    const auto [sport, run] = GetParam();
    const Case cases[] = {
        {"Players", {kRosterList}}, {"Games", {kGamesList}}, {"Stats", {kFirstStatsList, kSecondStatsList}}};
    for (const Case& each : cases) {
        GoingAhead user;
        std::unique_ptr<Document> document = Document::Create(sport);
        Database& db = document->quilloryDB();
        ExchangeText::RestoreDefaults(db, document->sport());
        db.Execute("INSERT INTO Players (First, Last) VALUES ('Ann', 'Lee')");
        db.Execute("INSERT INTO Games (Opponent) VALUES ('Owls')");
        db.Execute("INSERT INTO Stats (PlayerID, GameID) VALUES (1, 1)");
        StoreChooserPresets(db, run);
        for (const RowId list : each.lists)
            RemoveColumns(db, document->sport(), each.table, list);

        wMainWin window(std::move(document), "Untitled");
        ShowActive(window);
        const Dismisser dismisser;
        const auto visit = [&](Panel panel) {
            if (window.CurrentPanel() == Panel::ReportEditor && panel != Panel::ReportEditor)
                DispatchMenuItem(&window, "editReportCancel");
            window.GoToPanel(panel);
        };

        visit(Panel::Reports);
        auto& reports = Find<Listbox>(window, "lbReportsList");
        for (int row = 0; row < reports.ListCount(); ++row)
            reports.SetListIndex(row);

        for (int page = 0; page <= static_cast<int>(Panel::Ftp); ++page) {
            visit(static_cast<Panel>(page));
            QStringList items;
            for (const QAction* action : window.Menus()->findChildren<QAction*>()) {
                if (!action->objectName().isEmpty() && !action->menu() && !IsLeftOut(action->objectName()))
                    items << action->objectName();
            }
            for (const QString& item : items) {
                visit(static_cast<Panel>(page));
                if (window.Menus()->Item(item))
                    window.Menus()->Choose(item);
            }
        }
        visit(Panel::Preferences);
        visit(Panel::Roster);
        window.SetSaved(true);

        // A chooser preference that names a removed column is set back to its default, which is said once and
        // shown on the preferences page.
        for (const ChooserPreference& preference : ChooserPreferences()) {
            const QString shown = Find<QComboBox>(window, preference.control).currentText();
            qsizetype said = 0;
            for (const Question& question : user.questions) {
                if (question.message.contains(preference.reset)) {
                    ++said;
                    EXPECT_EQ(shown, preference.presets.first().caption) << question.message.toStdString();
                    EXPECT_TRUE(question.message.endsWith("set to '" + shown + "'."))
                        << question.message.toStdString();
                }
            }
            EXPECT_LE(said, 1) << preference.variable.toStdString() << " in " << each.table.toStdString();
        }

        // A report that reads a removed column says so, in its own words; nothing else may speak of one.
        for (const Question& question : user.questions) {
            QString text = question.message + u' ' + question.explanation;
            text.remove("Report appears to contain deleted fields. Edit the report to remove.  "
                        "Error message: no such column");
            EXPECT_THAT(text.toStdString(), testing::Not(testing::HasSubstr("no such column")))
                << each.table.toStdString();
        }
    }
}

std::string RunName(const testing::TestParamInfo<std::tuple<Sport, int>>& run)
{
    const auto [sport, presets] = run.param;
    const auto sportIndex =
        static_cast<size_t>(std::ranges::find(kSports, sport) - std::ranges::begin(kSports));
    return std::array{"baseball", "basketball", "soccer"}[sportIndex] + std::string("_presets") +
           std::to_string(presets);
}

INSTANTIATE_TEST_SUITE_P(EachSportAndChooserPreset, RemovedColumns,
                         testing::Combine(testing::ValuesIn(kSports), testing::Range(0, ChooserRuns())),
                         RunName);

} // namespace
} // namespace quillory
