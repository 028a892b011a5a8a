// The whole content chain of a course, as the lesson list runs it through the use cases, for the
// sample course scaled to 100 lessons x 10 sub-lessons x 5 tasks x 10 sub-tasks (50,000
// sub-tasks) and served by the fake server over loopback: download the lessons, wipe, save them,
// download and save the configuration, ask for the archive address, download and extract the
// archive, and load the course into the session state. The database already holds the course
// (a content refresh), so the wipe has rows to delete. Each step's time is reported as a share
// of the chain ("<step>_pct") and in seconds per run ("<step>_s").
#include "scaled_course_server.h"
#include "core/util/content/content_file.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/domain/usecase/configuration_loader_usecases.h"
#include "home/domain/usecase/content_call_usecases.h"
#include "home/domain/usecase/content_sync_usecases.h"
#include "platform/app_directories.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <benchmark/benchmark.h>

#include <map>
#include <optional>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;

template <typename T>
T await(const std::function<void(std::function<void(Outcome<T>)>)>& start)
{
    std::optional<Outcome<T>> outcome;
    start([&](Outcome<T> result) { outcome = std::move(result); });
    runEventsUntil([&] { return outcome.has_value(); });
    return outcome->value();
}

bool download(const QString& address, const QString& path)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(address)));
    runEventsUntil([&] { return reply->isFinished(); });
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return reply->error() == QNetworkReply::NoError && file.open(QIODevice::WriteOnly) &&
           file.write(reply->readAll()) > 0;
}

class Chain {
public:
    // Runs every step once and adds each one's time to `seconds`.
    void run(std::map<std::string, double>& seconds)
    {
        const auto step = [&](const char* name, const std::function<void()>& work) {
            const auto start = std::chrono::steady_clock::now();
            work();
            seconds[name] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        LessonModelBaseEntity lessons;
        OtherMasterModelBaseEntity configuration;
        QString address;
        const QString support = AppDirectories::applicationSupport();
        const QString archive = toFileSystemPath(folderPath({support, "Tavrin", course}) + "Tavrin-Data(HI).zip");
        const QString content = toFileSystemPath(folderPath(QStringList{support} + courseDataFolders(course)));
        step("1_fetch_lessons", [&] {
            lessons = await<LessonModelBaseEntity>(
                [&](auto done) { FetchLessonDataFromServerUsecase(repository_).call(course, done); });
        });
        step("2_wipe", [&] { await<bool>([&](auto done) { WipeOldDataUsecase(repository_).call(course, {}, done); }); });
        step("3_save_lessons", [&] {
            await<bool>([&](auto done) { SaveLessonDataUsecase(repository_).call(course, lessons, {}, done); });
        });
        step("4_fetch_configuration", [&] {
            configuration = await<OtherMasterModelBaseEntity>(
                [&](auto done) { FetchOtherMasterDataUsecase(repository_).call(course, done); });
        });
        step("5_save_configuration", [&] {
            await<bool>(
                [&](auto done) { SaveOtherMasterDataUsecase(repository_).call(course, configuration, {}, done); });
        });
        step("6_archive_address", [&] {
            std::optional<QString> answer;
            DownloadMediaContentUsecase(repository_).call(course, [&](QString text) { answer = text; });
            runEventsUntil([&] { return answer.has_value(); });
            address = *answer;
        });
        step("7_archive_download", [&] {
            if (!download(address, archive))
                std::abort();
        });
        step("8_extraction", [&] {
            await<bool>([&](auto done) { ExtractMediaUsecase(repository_).call(content, archive, done); });
        });
        step("9_loaders", [&] {
            FetchListOfLessonTypeObjectUsecase(repository_).call(course);
            FetchAudioFromDatabaseUsecase(repository_).call(course);
            FetchSideAudioUsecase(repository_).call(course);
            FetchIdleScenarioDataUsecase(repository_).call(course);
            FetchEvaluationDataUsecase(repository_).call(course);
            FetchDubiousKeyDataUsecase(repository_).call(course);
            FetchFeedbackMsgAndReinforcementDataUsecase(repository_).call(course);
            FetchExpectedInputTypeUsecase(repository_).call(course);
            FetchCharactersObjectsFromDatabaseUsecase(repository_).call(course);
            FetchSoundConfigurationTableDataUsecase(repository_).call();
        });
    }

private:
    ScaledCourseServer server_;
    HomeRepository repository_{HomeRemoteDatasource::instance()};
};

void contentChain(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "content_chain_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static Chain chain;
    std::map<std::string, double> warmUp;
    chain.run(warmUp);  // the course is stored once before timing, so every run replaces it

    std::map<std::string, double> seconds;
    for (auto _ : state)
        chain.run(seconds);
    double total = 0;
    for (const auto& [step, time] : seconds)
        total += time;
    for (const auto& [step, time] : seconds) {
        state.counters[step + "_pct"] = 100.0 * time / total;
        state.counters[step + "_s"] = time / double(state.iterations());
    }
}
BENCHMARK(contentChain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
