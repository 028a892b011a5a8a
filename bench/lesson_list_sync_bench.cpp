// The lesson list's content sync for the sample course scaled to 100 lessons x 10 sub-lessons x
// 5 tasks x 10 sub-tasks, served by the fake server over loopback: the time from choosing the
// course to the ready record, with the real scheduler, downloader and database and silent
// speech:
// - choosing a course the database does not hold (the online chain, nothing to wipe);
// - refreshing the stored course (the online chain, which wipes it first);
// - choosing the stored course again (its lessons and caches from the database).
// content_chain_bench runs the same chain's steps bare; the difference is the sync's own work.
#include "lesson_list_sync_rig.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;

SyncRig& rig()
{
    static int argc = 1;
    static char name[] = "lesson_list_sync_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static ScaledCourseServer server;
    static SyncRig made;
    return made;
}

void chooseNewCourse(benchmark::State& state)
{
    for (auto _ : state) {
        rig().forgetCourse();
        state.SetIterationTime(rig().timeToReady(
            [](LessonListContentSync& sync) { sync.selectModeForDownloadingLessonData(course); }));
    }
}
BENCHMARK(chooseNewCourse)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void refreshStoredCourse(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(
            rig().timeToReady([](LessonListContentSync& sync) { sync.syncDataOnlineFromServer(course); }));
}
BENCHMARK(refreshStoredCourse)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void chooseStoredCourse(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(
            rig().timeToReady([](LessonListContentSync& sync) { sync.selectModeForDownloadingLessonData(course); }));
}
BENCHMARK(chooseStoredCourse)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
