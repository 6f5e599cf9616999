#include "support/TestApplication.h"

#include "toolkit/Look.h"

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
    qputenv("QT_QPA_PLATFORM", "offscreen");

    m_application.emplace(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setFont(QFont("DejaVu Sans")); // the widest font likely to be met
    ApplyLook();
}

} // namespace quillory
