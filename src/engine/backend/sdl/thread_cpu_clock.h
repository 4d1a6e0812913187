#pragma once
// CPU time the calling thread has used, in seconds: splits a frame's cost between our drawing
// and the renderer without counting time spent waiting.
#include <time.h>

namespace engine::sdl {

inline double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace engine::sdl
