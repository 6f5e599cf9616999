// The text files of the resources folder. Each is read once, at its first use; a missing one is empty.
#pragma once

#include <QString>

namespace quillory::Resources {

QString Text(const QString& fileName);

// clang-format off
inline QString baseball_data()            { return Text("baseball_data.txt"); }
inline QString basketball_data()          { return Text("basketball_data.txt"); }
inline QString soccer_data()              { return Text("soccer_data.txt"); }
inline QString DefaultReportsBaseball()   { return Text("DefaultReportsBaseball.txt"); }
inline QString DefaultReportsBasketball() { return Text("DefaultReportsBasketball.txt"); }
inline QString DefaultReportsSoccer()     { return Text("DefaultReportsSoccer.txt"); }
inline QString ReportTemplate()           { return Text("ReportTemplate.htm"); }
inline QString MasterStyles()             { return Text("MasterStyles.css"); }
inline QString ReportSortScript()         { return Text("ReportSort.js"); }
inline QString SampleReport()             { return Text("SampleReport.html"); }
// clang-format on

} // namespace quillory::Resources
