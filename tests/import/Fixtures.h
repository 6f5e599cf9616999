// Files to import, and lines in a form that is easy to compare.
#pragma once

#include "import/Lines.h"
#include "platform/Files.h"

#include <QTemporaryDir>

namespace quillory {

inline QString FileWith(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath("import");
    ReplaceFile(path, bytes, Sync::Later);
    return path;
}

inline QString Joined(const Line& line)
{
    QStringList texts;
    for (const Value& field : line)
        texts << field.Text();
    return texts.join(u'|');
}

// A game's data in a version-2 document, from its blank-separated fields.
inline QByteArray GameData(QByteArray fields)
{
    return fields.simplified().replace(' ', '\x1f');
}

// Two games. Ann has the current layout with a custom value, Bob an early one, and Cy no games.
inline QByteArray OlderDocument()
{
    const QByteArray zeros = QByteArray("0 ").repeated(13);
    return "Baseball Quillory Version\t2.5\r"
           "Team Roster NElements\t2\r"
           "Team Roster(0) ID\t7\rTeam Roster(0) First\tCy\rTeam Roster(0) Last\tFalsetto\r"
           "Team Roster(1) ID\t0\rTeam Roster(1) First\tAnn\rTeam Roster(1) Last\tPe\xc3\xb1"
           "a^TAB^Lee\r"
           "Team Roster(1) Jersey\t00\rTeam Roster(1) Height\t5.10\r"
           "Team Roster(1) Games NElements\t1\r"
           "Team Roster(1) Games(0) Data\t" +
           GameData("true false 0 0  4 1 1 0 0 2 " + zeros + zeros + " 0 SS 1") +
           "\rTeam Roster(1) Games(1) BatFieldStatsCount\t19\r"
           "Team Roster(1) Games(1) Data\t" +
           GameData("true TRUE 2 0  3 0 0 0 1 1 " + zeros + " 9  5.2 4 2 1 0 6 0 0 0 0 1 0 0") +
           "\rTeam Roster(2) ID\t3\rTeam Roster(2) First\tBob\r"
           "Team Roster(2) Games NElements\t0\r"
           "Team Roster(2) Games(0) Data\t" +
           GameData("false true 1 1 " + zeros + " 7 3 1 1 0 8 0 0 0") +
           "\rGames NRows\t2\rGames NCols\t9\r"
           "Games Cell(0,0)\t0\rGames Cell(0,1)\t1\rGames Cell(0,2)\t4/4/2008\rGames Cell(0,3)\tOwls\r"
           "Games Cell(0,4)\tW, 5-3, 10\rGames Cell(0,5)\t1 PM\rGames Cell(0,6)\tDay\r"
           "Games Cell(0,7)\tLeague\rGames Cell(0,8)\tHome\r"
           "Games Cell(1,0)\t1\rGames Cell(1,1)\t2\rGames Cell(1,2)\tTBA\rGames Cell(1,3)\tBees\r"
           "Games Cell(1,4)\tL;2-4 \r";
}

inline QByteArray Wrapped(const QByteArray& text, char flag = 0, const char* version = "\x01\x00")
{
    return "Baseball Quillory" + QByteArray(version, 2) + flag + text;
}

} // namespace quillory
