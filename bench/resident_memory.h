#pragma once

// What the benchmark's process holds in memory, from Linux's /proc.
#include <malloc.h>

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

// What this process's live allocations hold in MB, without what the allocator keeps of freed
// memory (which the resident figure counts): glibc's own count.
inline double heapInUseMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace tavrinex::bench
