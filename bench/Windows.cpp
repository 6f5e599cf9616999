// What the user waits for in the document window, painting included.
#include "bench/BareEngine.h"
#include "bench/Measure.h"
#include "mainwindow/wMainWin.h"
#include "model/lists/ReportSql.h"
#include "reports/ReportCatalog.h"
#include "toolkit/Listbox.h"

#include <QApplication>
#include <QKeyEvent>

namespace quillory::bench {
namespace {

constexpr int kSamples = 21;

Work Painted(const Work& work)
{
    return [work] {
        work();
        QApplication::processEvents();
    };
}

void Press(QWidget& window, Qt::Key key, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, {}, text);
    QApplication::sendEvent(window.focusWidget(), &event);
}

// The median time of a step against one frame.
Figures AgainstFrame(const std::function<double(int sample)>& time)
{
    std::vector<double> times;
    for (int sample = 0; sample < kSamples; ++sample)
        times.push_back(time(sample));
    std::ranges::sort(times);
    return {times[kSamples / 2], kFrameMs};
}

void MeasureEntry(wMainWin& window, const Book& book)
{
    Painted([&] { window.GoToPanel(Panel::Games); })();
    auto* games = window.findChild<Listbox*>("lbGames");
    Print("Select a game", book.name,
          AgainstFrame([&](int row) { return Milliseconds(Painted([&] { games->SetListIndex(row); })); }),
          {1});

    auto* stats = window.findChild<Listbox*>("lbStats1");
    int column = 0;
    while (stats->Heading(column) != u"RBI")
        ++column;
    stats->setFocus();
    stats->setCurrentIndex(stats->model()->index(0, column));
    const auto commit = [&](int) {
        Painted([&] { Press(window, Qt::Key_9, "9"); })();
        return Milliseconds(Painted([&] { Press(window, Qt::Key_Return); }));
    };
    Print("Commit a cell", book.name, AgainstFrame(commit), {1});
    if (window.quilloryDB().QueryValue("SELECT count(*) FROM Stats WHERE RBI = 9").Int() < kSamples)
        throw Error("The typed cells did not reach the document.");
}

void MeasureReports(wMainWin& window, const Book& book)
{
    Painted([&] { window.GoToPanel(Panel::Reports); })();
    auto* list = window.findChild<Listbox*>("lbReportsList");
    BareEngine engine(book.file);
    ReportCatalog catalog(window, nullptr);

    for (int row = 0; row < catalog.Reports().size(); ++row) {
        const ReportChoice choice = catalog.Remembered(catalog.Reports()[row]);
        const Work show = Painted([&] {
            list->SetListIndex(-1);
            list->SetListIndex(row);
        });
        const Work query = [&] { engine.Run(ReportSql::ForChoice(choice.report.sqlSelect, choice.idx())); };
        Print("Show " + choice.report.Name, book.name, Race(book.rounds, show, query), {1.5, kFrameMs});
    }
}

} // namespace

void MeasureWindow(const Book& book)
{
    wMainWin window(Document::Open(book.file), book.file);
    window.show();
    window.activateWindow();
    while (!window.isActiveWindow())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);

    MeasureEntry(window, book);
    MeasureReports(window, book);
}

} // namespace quillory::bench
