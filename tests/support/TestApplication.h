// The application object of every test program: no display, and a home folder of its own.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

namespace quillory {

class TestApplication {
public:
    TestApplication(int& argc, char** argv);

private:
    QTemporaryDir m_home;
    std::optional<QApplication> m_application;
};

} // namespace quillory
