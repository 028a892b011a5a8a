// The lesson list's content sync of the sample course scaled to 10 and 100 lessons (x 10
// sub-lessons x 5 tasks x 10 sub-tasks), and to 1,000 lessons with TAVRINEX_BENCH_1000_LESSONS=1
// (its sync alone takes about half a minute) and 10,000 with TAVRINEX_BENCH_10000_LESSONS=1 (about
// five minutes, and its lessons document is above the program's default bound, which is raised
// for it), in one run so that the growth shows side by side. The fake server runs as a process of
// its own, so only the program's side counts. For each size: the time from choosing the course to
// the ready list (the benchmark's time), this process's resident memory before it ("before_mb"),
// at its peak during the sync and at the ready list ("sync_peak_mb", "sync_final_mb"), then at its
// peak while the stored course is chosen again and after ("open_peak_mb", "open_final_mb"), then
// at its peak while the lesson list's rows are shown and the course's first lesson starts as the
// learner starts it from there, through the program's screens and audio (lesson_run_rig.h), and
// while that lesson runs over the list, its opening instruction under way and its first task
// waiting for keys ("lesson_peak_mb", "lesson_mb"). The lesson's welcome screen plays its
// recordings in real time, a few seconds for each size. The sizes run in growing order in one
// process.
#include "bench_application.h"
#include "lesson_list_sync_rig.h"
#include "lesson_run_rig.h"
#include "resident_memory.h"
#include "served_course_process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;

// The peak starts again from the resident memory of now.
void resetPeak()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
}

struct Rig {
    ServedCourse course;
    SyncRig sync;
    // Kept to the process's end with the application: its window, destroyed among the other
    // statics at exit, took Qt's input devices down after their owner.
    LessonRunRig& lesson = *new LessonRunRig;
};

Rig& rig()
{
    benchApplication("course_size_memory_bench");
    static Rig made;
    return made;
}

void chooseCourse(LessonListContentSync& sync) { sync.selectModeForDownloadingLessonData(course); }

void courseSync(benchmark::State& state)
{
    Rig& made = rig();
    made.course.serve(int(state.range(0)));
    for (auto _ : state) {
        made.sync.forgetCourse();
        state.counters["before_mb"] = residentMegabytes("VmRSS:");
        resetPeak();
        state.SetIterationTime(made.sync.timeToReady(chooseCourse));
        state.counters["sync_peak_mb"] = residentMegabytes("VmHWM:");
        state.counters["sync_final_mb"] = residentMegabytes("VmRSS:");
        resetPeak();
        made.sync.timeToReady(chooseCourse);
        state.counters["open_peak_mb"] = residentMegabytes("VmHWM:");
        state.counters["open_final_mb"] = residentMegabytes("VmRSS:");
        resetPeak();
        made.lesson.startFirstLesson(made.sync.lessons());
        state.counters["lesson_peak_mb"] = residentMegabytes("VmHWM:");
        state.counters["lesson_mb"] = residentMegabytes("VmRSS:");
        made.lesson.leaveLesson();
    }
}

void courseSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10)->Arg(100);
    if (largeCoursesAsked())
        benchmark->Arg(1000);
    // Several minutes and gigabytes of disk more: TAVRINEX_BENCH_10000_LESSONS=1.
    if (const char* largest = std::getenv("TAVRINEX_BENCH_10000_LESSONS"); largest && std::string(largest) == "1")
        benchmark->Arg(10000);
}
BENCHMARK(courseSync)->Apply(courseSizes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
