/*
 * Chooses how many threads read lessons ahead.
 */
#include "home/data/model/lesson_read_ahead.h"

#include <algorithm>
#include <thread>

namespace tavrinex {

std::size_t lessonReadingThreads()
{
    const std::size_t cores = std::thread::hardware_concurrency();
    // Half the cores, from 1 to 4: eight cores give 4, and an unknown count (0) gives 1.
    return std::clamp<std::size_t>(cores / 2, 1, 4);
}

}  // namespace tavrinex
