// The first sync of the sample course scaled to 100 lessons (x 10 sub-lessons x 5 tasks x 10
// sub-tasks), and to 1,000 lessons with TAVRINEX_BENCH_1000_LESSONS=1, through the lesson list's
// own sync with the real scheduler, downloader and database, served by the fake server program;
// how the window answers meanwhile, and what the same work costs done by plain tools:
// - sync_s: from choosing the course to the ready list (the benchmark's time; median of 3);
// - key_delay_max_s: the longest a key event waited for the UI thread, one posted to a window
//   every 100 ms throughout each sync, from its posting to its handling (worst of the 3 syncs);
// - escape_s, escape_left: Escape posted to that window during the lessons download, once the
//   document can have arrived (after the time curl takes for it) while it is still read
//   through, from its posting to the download being left (median of 3 runs); escape_left is how
//   many of the 3 still found the download under way;
// - floor_s: curl of the lessons document, the configuration and the archive from the same
//   server, plus an INSERT ... SELECT of the course's rows from the synced database, attached,
//   into an empty one with the same schema and indexes (median of 3); ratio = sync_s / floor_s.
#include "bench_application.h"
#include "lesson_list_sync_rig.h"
#include "served_course_process.h"

#include "core/util/http/body_file.h"
#include "home/data/datasource/content_job_runner.h"
#include "home/data/datasource/remote_datasource.h"

#include <QDir>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;
using Clock = std::chrono::steady_clock;

std::uint64_t nowMilliseconds()
{
    return std::uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A window that notes how long each key posted to it waited for the UI thread, and hands Escape
// on as the lesson list does.
class KeyWindow final : public QWidget {
public:
    std::function<void()> onEscape;
    int handled = 0;
    double worstDelay = 0;
    // Seconds from the posting of the last key to the end of its handling.
    double lastDelay = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && onEscape)
            onEscape();
        lastDelay = double(nowMilliseconds() - event->timestamp()) / 1000.0;
        worstDelay = std::max(worstDelay, lastDelay);
        ++handled;
    }
};

// The answers kept in files now: the lessons document's stays until its decode has let it go.
int answerFilesKept()
{
    return int(QDir(QDir::tempPath()).entryList({BodyFile::nameFilter()}, QDir::Files).size());
}

// Posts `key` to the window from a thread of its own, stamped with the time of posting: first
// after `first`, then every `every` until stopped (once when `every` is zero).
class KeyPoster {
public:
    KeyPoster(QWidget& window, Qt::Key key, std::chrono::milliseconds first, std::chrono::milliseconds every)
        : thread_([this, &window, key, first, every] {
              std::this_thread::sleep_for(first);
              for (;;) {
                  auto* event = new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier);
                  event->setTimestamp(nowMilliseconds());
                  QCoreApplication::postEvent(&window, event);
                  ++posted_;
                  if (every.count() == 0)
                      return;
                  std::unique_lock lock(mutex_);
                  if (stopped_.wait_for(lock, every, [this] { return stopping_; }))
                      return;
              }
          })
    {
    }

    // Stops posting (a single key is posted all the same); the count of keys posted. Returns at
    // once between keys: a key posted just before would wait for the UI thread blocked here.
    int stop()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stopped_.notify_one();
        thread_.join();
        return posted_;
    }

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::atomic<int> posted_{0};
    std::thread thread_;
};

void execute(sqlite3* database, const std::string& sql)
{
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
}

// Seconds for an INSERT ... SELECT of every row of the database at `source` into an empty one
// with its schema and indexes, made outside the timing.
double copyRowsSeconds(const QString& source)
{
    QTemporaryDir folder;
    sqlite3* copy = nullptr;
    if (sqlite3_open(folder.filePath(QStringLiteral("copy.db")).toUtf8().constData(), &copy) != SQLITE_OK)
        std::abort();
    execute(copy, "ATTACH DATABASE '" + source.toStdString() + "' AS source;");
    std::vector<std::string> tables;
    std::vector<std::string> schema;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(copy,
                       "SELECT type, name, sql FROM source.sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE "
                       "'sqlite_%' ORDER BY type = 'index'",
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "table")
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        schema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)));
    }
    sqlite3_finalize(statement);
    for (const auto& create : schema)
        execute(copy, create);
    const auto start = Clock::now();
    execute(copy, "BEGIN;");
    for (const auto& table : tables)
        execute(copy, "INSERT INTO main.\"" + table + "\" SELECT * FROM source.\"" + table + "\";");
    execute(copy, "COMMIT;");
    const double seconds = secondsSince(start);
    sqlite3_close(copy);
    return seconds;
}

// Seconds for curl to fetch one address of the server as the program asks for it.
double curlSeconds(const QString& address, QByteArray* body = nullptr)
{
    QProcess curl;
    const auto start = Clock::now();
    curl.start(QStringLiteral("curl"), {QStringLiteral("-sSfg"), QStringLiteral("-H"),
                                        QStringLiteral("Api-Key: ") + QString::fromLatin1(apiKey), QStringLiteral("-H"),
                                        QStringLiteral("Locale: ") + course, QStringLiteral("-o"),
                                        body ? QStringLiteral("-") : QStringLiteral("/dev/null"), address});
    if (!curl.waitForFinished(-1) || curl.exitCode() != 0)
        std::abort();
    const double seconds = secondsSince(start);
    if (body)
        *body = curl.readAllStandardOutput();
    return seconds;
}

struct Floor {
    double lessonsDownload = 0;
    double total = 0;
};

Floor measureFloor(const std::string& baseUrl)
{
    const QString api = QString::fromStdString(baseUrl) + QStringLiteral("/api/v2/");
    QByteArray archiveAnswer;
    curlSeconds(api + QStringLiteral("generate_zip_content"), &archiveAnswer);
    const QString archive =
        QString::fromStdString(nlohmann::json::parse(archiveAnswer.toStdString()).at("zip_file").get<std::string>());
    Floor floor;
    floor.lessonsDownload = curlSeconds(api + QStringLiteral("dictionary/lessons"));
    const QString database =
        std::get<QString>(HomeRemoteDatasource::instance().database().query(QStringLiteral("PRAGMA database_list"), {}).at(0).value(QStringLiteral("file")));
    floor.total = floor.lessonsDownload + curlSeconds(api + QStringLiteral("dictionary/other_master")) +
                  curlSeconds(archive) + copyRowsSeconds(database);
    return floor;
}

struct Rig {
    ServedCourse course;
    SyncRig sync;
    // Kept to the process's end with the application, which goes without its widgets.
    KeyWindow& window = *new KeyWindow;
};

Rig& rig()
{
    benchApplication("first_sync_responsiveness_bench");
    static Rig made;
    made.window.show();
    return made;
}

void chooseCourse(LessonListContentSync& sync) { sync.selectModeForDownloadingLessonData(course); }

void firstSync(benchmark::State& state)
{
    Rig& made = rig();
    made.course.serve(int(state.range(0)));
    std::vector<double> syncs;
    std::vector<double> floors;
    Floor floor;
    double worstKeyDelay = 0;
    for (auto _ : state) {
        made.sync.forgetCourse();
        made.window.handled = 0;
        made.window.worstDelay = 0;
        KeyPoster keys(made.window, Qt::Key_Down, std::chrono::milliseconds(100), std::chrono::milliseconds(100));
        const double seconds = made.sync.timeToReady(chooseCourse);
        const int posted = keys.stop();
        runEventsUntil([&] { return made.window.handled == posted; });
        worstKeyDelay = std::max(worstKeyDelay, made.window.worstDelay);
        state.SetIterationTime(seconds);
        syncs.push_back(seconds);
        floor = measureFloor(made.course.baseUrl());
        floors.push_back(floor.total);
    }

    // Escape once the document can have arrived, while the sync still reads it through.
    std::vector<double> escapes;
    int left = 0;
    for (int run = 0; run < 3; ++run) {
        made.sync.forgetCourse();
        const int answersBefore = answerFilesKept();
        const int handledBefore = made.window.handled;
        made.window.onEscape = [&] { left += made.sync.sync().abandonDownload() ? 1 : 0; };
        KeyPoster escape(made.window, Qt::Key_Escape,
                         std::chrono::milliseconds(qint64(floor.lessonsDownload * 1000) + 100), {});
        made.sync.runToEnd(chooseCourse);
        escape.stop();
        runEventsUntil([&] { return made.window.handled > handledBefore; });
        escapes.push_back(made.window.lastDelay);
        made.window.onEscape = {};
        // The document left behind is still read through on a worker; the next run, or the
        // program's end, comes after that.
        runEventsUntil([&] { return answerFilesKept() <= answersBefore; }, "the left document's decode");
        stopContentJobs();
    }

    state.counters["sync_s"] = median(syncs);
    state.counters["floor_s"] = median(floors);
    state.counters["ratio"] = median(syncs) / median(floors);
    state.counters["key_delay_max_s"] = worstKeyDelay;
    state.counters["escape_s"] = median(escapes);
    state.counters["escape_left"] = left;
}

void courseSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(100);
    if (largeCoursesAsked())
        benchmark->Arg(1000);
}
BENCHMARK(firstSync)->Apply(courseSizes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
