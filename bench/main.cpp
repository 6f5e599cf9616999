// Measures the program against floors, on a season and on a large book: all, or the one named.
#include "bench/Measure.h"
#include "toolkit/Application.h"
#include "toolkit/Look.h"
#include "tools/InventedSeason.h"

#include <QTemporaryDir>

using namespace quillory;
using namespace quillory::bench;

namespace {

// Only the measurement named `only`, when one is.
void MeasureAll(const QString& only)
{
    const QTemporaryDir folder;
    const Book season{"season", folder.filePath("season.qlx"), 7, 1.25};
    const Book large{"large", folder.filePath("large.qlx"), 3, 1.5};
    InventSeason(40, 162)->Save(season.file);
    InventSeason(100, 1000)->Save(large.file);
    const auto wanted = [&](const char* name) { return only.isEmpty() || only == QLatin1String(name); };

    PrintHeading();
    const std::pair<const char*, void (*)(const Book&)> byBook[] = {{"launch", MeasureLaunch},
                                                                    {"open", MeasureOpenAndSave},
                                                                    {"window", MeasureWindow},
                                                                    {"website", MeasureWebsite}};
    for (const auto& [name, measure] : byBook) {
        if (wanted(name)) {
            measure(season);
            measure(large);
        }
    }
    if (wanted("import"))
        MeasureImport();
    if (wanted("upload"))
        MeasureUpload();
    if (wanted("memory"))
        MeasureMemory(large);
}

} // namespace

int main(int argc, char** argv)
{
    Application application(argc, argv);
    ApplyLook();
    try {
        const QStringList arguments = QApplication::arguments();
        if (arguments.size() == 3)
            return LaunchAndReport(arguments[1], arguments[2]);
        MeasureAll(arguments.value(1));
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
        return 1;
    }
    return 0;
}
