// The lesson list's content sync for the sample course scaled to 100 lessons x 10 sub-lessons x
// 5 tasks x 10 sub-tasks, served by the fake server over loopback: the time from choosing the
// course to the ready record, with the real scheduler, downloader and database and silent
// speech:
// - choosing a course the database does not hold (the online chain, nothing to wipe);
// - refreshing the stored course (the online chain, which wipes it first);
// - choosing the stored course again (its lessons and caches from the database).
// content_chain_bench runs the same chain's steps bare; the difference is the sync's own work.
#include "scaled_course_server.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/domain/usecase/content_sync_usecases.h"
#include "home/presentation/logic/lesson_list/lesson_list_content_sync.h"
#include "platform/qt_file_downloader.h"
#include "platform/qt_scheduler.h"
#include "platform/text_to_speech.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;

class SilentSpeech final : public TextToSpeech {
public:
    void setLanguage(const QString&) override {}
    void setSpeechRate(double) override {}
    void setPitch(double) override {}
    void setVolume(double) override {}
    void speak(const QString&) override {}
    void stop() override {}
    void setCompletionHandler(std::function<void()>) override {}
    void setErrorHandler(std::function<void(const AppError&)>) override {}
};

class SyncRig {
public:
    // Seconds from the start until the ready list.
    double timeToReady(const std::function<void(LessonListContentSync&)>& choose)
    {
        ready_ = false;
        const auto start = std::chrono::steady_clock::now();
        choose(sync_);
        runEventsUntil([&] { return ready_ || sync_.fetchDataFromServerState.value() == failure; });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ready_)
            std::abort();
        return seconds;
    }

    // The stored course's lessons go, so that choosing it downloads it again.
    void forgetCourse()
    {
        bool wiped = false;
        WipeOldDataUsecase(repository_).call(course, {}, [&](Outcome<bool>) { wiped = true; });
        runEventsUntil([&] { return wiped; });
    }

private:
    const FetchDataFromServerState failure = FetchDataFromServerState::failureRecord();
    ScaledCourseServer server_;
    QtScheduler scheduler_;
    HomeRepository repository_{HomeRemoteDatasource::instance(), scheduler_};
    SilentSpeech speech_;
    QtFileDownloader downloader_{scheduler_};
    bool ready_ = false;
    LessonListContentSync sync_{{repository_, scheduler_, speech_, downloader_, DioHandler::shared()},
                                {[this](bool, std::function<void()> done) {
                                    ready_ = true;
                                    done();
                                }}};
};

SyncRig& rig()
{
    static int argc = 1;
    static char name[] = "lesson_list_sync_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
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
