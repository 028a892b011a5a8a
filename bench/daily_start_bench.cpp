// The daily start of a stored course: the time from the lesson list's opening, as the splash
// screen opens it, to the request for lesson 1's recorded name, which the list plays once the
// stored course is chosen, its caches loaded, its rows shown and the first focused. In process,
// with the program's lesson list screen and controller (lesson_run_rig.h), the real scheduler,
// database and audio (silent driver) and the fake server over loopback; each start on a database
// connection opened anew and the lesson session state reset, as a new process has them. The
// splash screen's tune comes before and is not counted; the list's own wait (the name 100 ms
// after the focus) is. The learner has no progress on the device or the server, so the list asks
// the server for it and focuses lesson 1's row as soon as the rows are shown, without the half
// second it waits before focusing a lesson that progress names.
//
// Sizes: the sample course as it is (the floor), 100 lessons (x 10 sub-lessons x 5 tasks x 10
// sub-tasks), 1,000 with TAVRINEX_BENCH_1000_LESSONS=1 and 10,000 with
// TAVRINEX_BENCH_10000_LESSONS=1. The sample and 100 lessons are synced from the fake server; the
// larger courses are copies of the 100 lessons' rows under ids of their own, made once into
// $TMPDIR/tavrinex_daily_start_bench (10,000 lessons: a few minutes and gigabytes; delete the
// folder to make them again). Counters: "start_s" (median of the starts), "floor_s" (the sample's)
// and "over_floor_s"; the benchmark's time is the median too.
#include "bench_application.h"
#include "course_size.h"
#include "lesson_list_sync_rig.h"
#include "lesson_run_rig.h"

#include "core/util/content/content_file.h"
#include "core/util/session/constant.h"
#include "platform/logged_audio_player.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;

constexpr int sampleCourse = 0;
constexpr int startsPerSize = 5;
const QString databaseName = QStringLiteral("tavrin_database_client_release_2");

struct Rig {
    Rig()
    {
        nlohmann::ordered_json user{{"id", 7}, {"name", "Asha"}, {"email", "a@example.org"},
                                    {"topics", nlohmann::ordered_json::array()}, {"lesson_locking_flag", false}};
        LocalSfStorage().createUserSession({{"data", {{"token", "access-1"}, {"user", user}}}});
    }

    QString supportFile() const { return QDir(qEnvironmentVariable("TAVRINEX_SUPPORT_DIR")).filePath(databaseName); }

    ScaledCourseServer server;
    SyncRig sync;
    // Kept to the process's end with the application, as in the other rigs.
    LessonRunRig& screens = *new LessonRunRig;
    QTemporaryDir syncedFiles;
};

Rig& rig()
{
    benchApplication("daily_start_bench");
    static Rig made;
    return made;
}

// Ends the run with the reason: the benchmark cannot measure what it was set up for.
[[noreturn]] void fail(const QString& reason)
{
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    std::abort();
}

void closeDatabase() { HomeRemoteDatasource::instance().close(); }

void moveFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::rename(from, to))
        fail(QStringLiteral("Cannot move %1 to %2").arg(from, to));
}

// The course synced from the fake server, its database file moved to `file`.
void syncInto(Rig& made, int lessons, const QString& file)
{
    if (lessons == sampleCourse)
        made.server.serveSampleLessons();
    else
        made.server.serveScaledLessons(lessons);
    made.sync.forgetCourse();
    // The sample's or the 100 lessons' sync takes a few seconds.
    made.sync.timeToReady([](LessonListContentSync& sync) { sync.selectModeForDownloadingLessonData(course); },
                          std::chrono::minutes(2));
    closeDatabase();
    moveFile(made.supportFile(), file);
}

// The tables the lessons document fills; the ids of the lessons, sub-lessons, tasks and sub-tasks
// move by the copy's offset, and the lessons' numbers follow on.
struct CopiedTable {
    const char* name;
    std::vector<const char*> idColumns;
};

const CopiedTable lessonTables[] = {
    {"lesson_table", {"server_id"}},
    {"sub_lesson_table", {"server_id", "lesson_id"}},
    {"task_table", {"server_id", "sub_lesson_id"}},
    {"sub_task_table", {"server_id", "task_id"}},
    {"lesson_type_table", {}},
    {"expected_input_type_table", {}},
    {"character_type_table", {}},
};

// The statement that adds copy `copy` of the table's rows up to `lastRow`.
QString copyStatement(SqlExecutor& database, const CopiedTable& table, int copy, qint64 lastRow)
{
    // The scaled course's ids are below a million.
    const qint64 idOffset = qint64(copy) * 1'000'000;
    QStringList columns, values;
    for (const ResultRow& column : database.query(QStringLiteral("PRAGMA table_info(\"%1\");").arg(QLatin1String(table.name)))) {
        const QString name = std::get<QString>(column.value(QStringLiteral("name")));
        columns << name;
        if (std::ranges::any_of(table.idColumns, [&](const char* id) { return name == QLatin1String(id); }))
            values << QStringLiteral("CAST(CAST(%1 AS INTEGER) + %2 AS TEXT)").arg(name).arg(idOffset);
        else if (name == u"number" && table.name == std::string_view("lesson_table"))
            values << QStringLiteral("number + %1").arg(qint64(copy) * lessonCount);
        else
            values << name;
    }
    return QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %3 FROM \"%1\" WHERE rowid <= %4;")
        .arg(QLatin1String(table.name), columns.join(','), values.join(','))
        .arg(lastRow);
}

// The 100 lessons' database file at `file`, its course copied until it holds `lessons` lessons.
void copyCourse(Rig& made, const QString& hundredLessons, int lessons, const QString& file)
{
    if (!QFile::copy(hundredLessons, made.supportFile()))
        fail(QStringLiteral("Cannot copy %1 to %2").arg(hundredLessons, made.supportFile()));
    HomeRemoteDatasource& database = HomeRemoteDatasource::instance();
    SqlExecutor& sql = database.database();
    std::vector<qint64> lastRows;
    for (const CopiedTable& table : lessonTables)
        lastRows.push_back(std::get<qint64>(
            sql.query(QStringLiteral("SELECT max(rowid) AS last FROM \"%1\";").arg(QLatin1String(table.name))).front().value("last")));
    for (int copy = 1; copy < lessons / lessonCount; ++copy)
        database.transaction([&] {
            for (std::size_t table = 0; table < std::size(lessonTables); ++table)
                sql.execute(copyStatement(sql, lessonTables[table], copy, lastRows[table]));
        });
    closeDatabase();
    moveFile(made.supportFile(), file);
}

// The database file of the course of that size, made when missing.
QString storedCourse(Rig& made, int lessons)
{
    const QString synced = made.syncedFiles.filePath(QString::number(lessons));
    if (lessons <= lessonCount) {
        if (!QFile::exists(synced))
            syncInto(made, lessons, synced);
        return synced;
    }
    const QString copies = QDir::temp().filePath(QStringLiteral("tavrinex_daily_start_bench"));
    QDir().mkpath(copies);
    const QString file = QDir(copies).filePath(QStringLiteral("%1_lessons").arg(lessons));
    // Synced even when the copy is there: the sync puts the course's audio, lesson 1's recorded
    // name among it, into this run's support folder.
    const QString hundredLessons = storedCourse(made, lessonCount);
    if (!QFile::exists(file))
        copyCourse(made, hundredLessons, lessons, file);
    return file;
}

// The sound log's line for lesson 1's recorded name as the list plays it: the recording's bytes,
// read from the stored course's audio folder.
QString firstLessonNameLine()
{
    const auto lessons = HomeRemoteDatasource::instance().lessonTable().select(
        LessonTable::courseLanguageId == course && LessonTable::number == qint64(1));
    if (lessons.empty())
        fail(QStringLiteral("The stored course has no lesson 1"));
    const QString nameAudio = lessons.front().nameAudio;
    const std::optional<QByteArray> recording = readContentFile(Constants::getLessonNameAudio(), nameAudio);
    if (!recording)
        fail(QStringLiteral("Lesson 1's recorded name \"%1\" is not in the course's audio folder").arg(nameAudio));
    return playedBytesLine(*recording);
}

// Seconds from the list's opening to the request for the name.
double timeToFirstName(LessonRunRig& screens, const QString& nameLine)
{
    closeDatabase();
    Constants::resetLessonSession();
    const qsizetype heardBefore = screens.soundLines().size();
    const auto start = std::chrono::steady_clock::now();
    screens.openLessonList();
    runEventsUntil(
        [&] {
            const QStringList& lines = screens.soundLines();
            return std::find(lines.begin() + heardBefore, lines.end(), nameLine) != lines.end();
        },
        "lesson 1's recorded name after the lesson list's opening", std::chrono::minutes(1));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    screens.leaveLesson();
    return seconds;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double floorSeconds = 0;

void dailyStart(benchmark::State& state)
{
    Rig& made = rig();
    const int lessons = int(state.range(0));
    const QString file = storedCourse(made, lessons);
    moveFile(file, made.supportFile());
    const QString nameLine = firstLessonNameLine();
    // The first start loads the audio library, which the splash screen's tune has loaded at a
    // real start.
    timeToFirstName(made.screens, nameLine);
    for (auto _ : state) {
        std::vector<double> starts;
        for (int run = 0; run < startsPerSize; ++run)
            starts.push_back(timeToFirstName(made.screens, nameLine));
        const double seconds = median(starts);
        state.SetIterationTime(seconds);
        if (lessons == sampleCourse)
            floorSeconds = seconds;
        state.counters["start_s"] = seconds;
        state.counters["floor_s"] = floorSeconds;
        state.counters["over_floor_s"] = seconds - floorSeconds;
    }
    closeDatabase();
    moveFile(made.supportFile(), file);
}

void courseSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("lessons");
    // The sample first: the others are set beside it.
    benchmark->Arg(sampleCourse)->Arg(lessonCount);
    if (largeCoursesAsked())
        benchmark->Arg(1000);
    if (const char* largest = std::getenv("TAVRINEX_BENCH_10000_LESSONS"); largest && std::string(largest) == "1")
        benchmark->Arg(10000);
}
BENCHMARK(dailyStart)->Apply(courseSizes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
