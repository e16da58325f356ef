#pragma once
// This thread's processor time: on a busy machine a frame's wall time includes waiting for a processor.

#include <time.h>

namespace benchkit {

inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace benchkit
