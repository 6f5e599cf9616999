// Measures the program against floors, on a season and on a large book.
#include "bench/Measure.h"
#include "toolkit/Look.h"
#include "tools/InventedSeason.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace quillory;
using namespace quillory::bench;

namespace {

void MeasureAll()
{
    const QTemporaryDir folder;
    const Book season{"season", folder.filePath("season.qlx"), 7};
    const Book large{"large", folder.filePath("large.qlx"), 3};
    InventSeason(40, 162)->Save(season.file);
    InventSeason(100, 1000)->Save(large.file);

    PrintHeading();
    for (const auto measure : {MeasureLaunch, MeasureOpenAndSave, MeasureWindow, MeasureWebsite}) {
        measure(season);
        measure(large);
    }
    MeasureImport();
    MeasureUpload();
    MeasureMemory(large);
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    ApplyLook();
    try {
        const QStringList arguments = QApplication::arguments();
        if (arguments.size() == 3)
            return LaunchAndReport(arguments[1], arguments[2]);
        MeasureAll();
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
        return 1;
    }
    return 0;
}
