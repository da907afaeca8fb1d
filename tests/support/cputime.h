#pragma once

#include <ctime>

namespace quor::test {

// CPU time the whole process has used so far, in seconds; wall-clock speed does not enter it.
inline double processCpuSeconds()
{
    timespec t = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace quor::test
