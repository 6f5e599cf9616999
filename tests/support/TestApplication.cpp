#include "support/TestApplication.h"

#include "toolkit/Look.h"

#include <QFile>
#include <QFont>
#include <QLocale>

namespace quillory {

TestApplication::TestApplication(int& argc, char** argv)
{
    const QByteArray homePath = QFile::encodeName(m_home.path());
    qputenv("HOME", homePath);
    qputenv("XDG_RUNTIME_DIR", homePath);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qunsetenv(name);
    // As small a screen as the program is made for.
    const QString screens = m_home.filePath("screens.json");
    QFile config(screens);
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1366, "height": 768,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        qFatal("Cannot write the test screen's settings");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));

    m_application.emplace(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setFont(QFont("DejaVu Sans")); // the widest font likely to be met
    ApplyLook();
}

} // namespace quillory
