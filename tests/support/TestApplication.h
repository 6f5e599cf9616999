// The application object of every test program: no display, and a home folder of its own.
#pragma once

#include "toolkit/Application.h"

#include <QTemporaryDir>

#include <optional>

namespace quillory {

class TestApplication {
public:
    TestApplication(int& argc, char** argv);

private:
    QTemporaryDir m_home;
    std::optional<Application> m_application;
};

} // namespace quillory
