// How scripts/stress turns the short runs of the tests into long ones.
#pragma once

#include <QtGlobal>

namespace quillory {

inline int Setting(const char* variable, int inShortRun)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : inShortRun;
}

inline quint32 Seed()
{
    return Setting("QUILLORY_SEED", 1);
}

} // namespace quillory
