#pragma once

// What the benchmark's process holds in memory, from Linux's /proc.
#include <cstdlib>
#include <fstream>
#include <string>

namespace tavrinex::bench {

// This process's resident memory in MB: "VmRSS:" now, "VmHWM:" its peak.
inline double residentMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(field.size())) / 1024.0;
    std::abort();
}

}  // namespace tavrinex::bench
