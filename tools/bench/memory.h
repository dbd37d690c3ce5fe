#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

/// One of the kernel's memory figures for a process: "VmHWM" is its peak, "RssFile" what is mapped from files.
inline double Mebibytes(int process, const std::string& figure) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string word;
    while (status >> word && word != figure + ":") continue;
    double kibibytes = 0;
    if (!(status >> kibibytes)) throw std::runtime_error("cannot read the memory use of a process");
    return kibibytes / 1024;
}

}  // namespace bench
