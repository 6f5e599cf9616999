// Writes a document with an invented season: make_season FILE PLAYERS GAMES
#include "tools/InventedSeason.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 || arguments[2].toInt() < 1) {
        qCritical("usage: make_season FILE PLAYERS GAMES");
        return 2;
    }

    try {
        quillory::InventSeason(arguments[2].toInt(), arguments[3].toInt())->Save(arguments[1]);
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
        return 1;
    }
    return 0;
}
