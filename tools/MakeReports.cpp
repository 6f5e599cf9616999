// Rewrites the three default report files in the resources folder named on the command line.

#include "platform/Files.h"
#include "tools/ReportSource.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace quillory;

    const QCoreApplication application(argc, argv);
    if (QCoreApplication::arguments().size() != 2) {
        std::cerr << "Usage: make_reports RESOURCES_FOLDER\n";
        return 2;
    }

    const QString resources = QCoreApplication::arguments().at(1);
    try {
        for (const Sport sport : kSports)
            ReplaceFile(ReportSource::GeneratedPath(resources, sport),
                        ReportSource::Generate(resources, sport).toUtf8());
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
