#pragma once

// The size of a large course, for the benchmarks that store or read one: 100 lessons x 10
// sub-lessons x 5 tasks x 10 sub-tasks = 1,000 sub-lessons and 50,000 sub-tasks.
#include <cstdlib>
#include <string>

namespace tavrinex::bench {

constexpr int lessonCount = 100;
constexpr int subLessonsPerLesson = 10;
constexpr int tasksPerSubLesson = 5;
constexpr int subTasksPerTask = 10;

// Whether the benchmarks that compare course sizes also run the courses of 1,000 lessons and
// more, which take long: TAVRINEX_BENCH_1000_LESSONS=1. The quick run of every benchmark leaves them out.
inline bool largeCoursesAsked()
{
    const char* large = std::getenv("TAVRINEX_BENCH_1000_LESSONS");
    return large && *large && std::string(large) != "0";
}

}  // namespace tavrinex::bench
