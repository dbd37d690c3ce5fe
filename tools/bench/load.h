#pragma once

#include <chrono>
#include <thread>

#include <sys/resource.h>

namespace bench {

/// Seconds since the first call, on a clock that no change of the time of day moves.
inline double Now() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// A load of thousands of clients needs as many sockets as the system lets a process have.
inline void AllowManySockets() {
    rlimit files;
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace bench
