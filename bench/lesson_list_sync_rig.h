#pragma once

// The lesson list's content sync with the real scheduler, downloader and database and silent
// speech, for the benchmarks that run it against a course server set up before it
// (scaled_course_server.h).
#include "scaled_course_server.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/domain/usecase/content_sync_usecases.h"
#include "home/presentation/logic/lesson_list/lesson_list_content_sync.h"
#include "platform/qt_file_downloader.h"
#include "platform/qt_scheduler.h"
#include "platform/text_to_speech.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace tavrinex::bench {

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
    // Seconds from the start until the ready list; a sync still running after `bound` ends the run.
    double timeToReady(const std::function<void(LessonListContentSync&)>& choose,
                       std::chrono::seconds bound = std::chrono::minutes(30))
    {
        const auto start = std::chrono::steady_clock::now();
        if (!runToEnd(choose, bound)) {
            std::fputs("The content sync failed\n", stderr);
            std::abort();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Runs what `choose` starts until it ends; true when it ended on the ready list, false on
    // the failure record.
    bool runToEnd(const std::function<void(LessonListContentSync&)>& choose,
                  std::chrono::seconds bound = std::chrono::minutes(30))
    {
        ready_ = false;
        choose(sync_);
        runEventsUntil([&] { return ready_ || sync_.fetchDataFromServerState.value() == failure; },
                       "the content sync's ready list or its failure", bound);
        return ready_;
    }

    // For a benchmark that acts on the sync while it runs, as the lesson list's keys do.
    LessonListContentSync& sync() { return sync_; }

    // The lessons of the ready list.
    const std::vector<LessonTableData>& lessons() const
    {
        const std::optional<std::vector<LessonTableData>>& loaded = sync_.fetchDataFromServerState.value().lessons();
        if (!loaded || loaded->empty())
            std::abort();
        return *loaded;
    }

    // The stored course's lessons go, so that choosing it downloads it again.
    void forgetCourse()
    {
        bool wiped = false;
        WipeOldDataUsecase(repository_).call(course, {}, [&](Outcome<bool>) { wiped = true; });
        runEventsUntil([&] { return wiped; }, "the stored course's removal");
    }

private:
    const FetchDataFromServerState failure = FetchDataFromServerState::failureRecord();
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

}  // namespace tavrinex::bench
