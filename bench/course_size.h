#pragma once

// The size of a large course, for the benchmarks that store or read one: 100 lessons x 10
// sub-lessons x 5 tasks x 10 sub-tasks = 1,000 sub-lessons and 50,000 sub-tasks.
namespace tavrinex::bench {

constexpr int lessonCount = 100;
constexpr int subLessonsPerLesson = 10;
constexpr int tasksPerSubLesson = 5;
constexpr int subTasksPerTask = 10;

}  // namespace tavrinex::bench
