// Timing our work against a floor that is measured in the same run, and printing the verdict.
#pragma once

#include <QString>

#include <functional>

namespace quillory::bench {

inline constexpr double kFrameMs = 16;

// A saved document of one size.
struct Book {
    QString name;
    QString file;
    int rounds;         // of each measurement
    double launchRatio; // how many times the empty window's launch ours may take
};

using Work = std::function<void()>;

struct Figures {
    double ours;
    double floor;
};

// Ours may take `ratio` times the floor, and `allowance` more.
struct Target {
    double ratio;
    double allowance = 0;
};

double Milliseconds(const Work& work);

// The best time of each. They take turns, so that a busy machine slows both alike.
Figures Race(int rounds, const Work& ours, const Work& floor);

void PrintHeading();
void Print(const QString& work, const QString& size, Figures figures, Target target, const char* unit = "ms");

// Runs a program to its end and returns what it printed. Throws Error when it fails.
QByteArray Run(const QString& program, const QStringList& arguments, const QByteArray& input = {});

// The measurements.
void MeasureLaunch(const Book& book);
void MeasureMemory(const Book& book);
void MeasureOpenAndSave(const Book& book);
void MeasureWebsite(const Book& book);
void MeasureWindow(const Book& book);
void MeasureImport();
void MeasureUpload();

// What a process that MeasureLaunch() has started does: `role` is "program" or "empty".
int LaunchAndReport(const QString& role, const QString& file);

} // namespace quillory::bench
