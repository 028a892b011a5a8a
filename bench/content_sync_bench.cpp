// The content sync's heavy steps against plain tools doing the same work, in one run:
// - the lesson save of the sample course scaled to 100 lessons x 10 sub-lessons x 5 tasks x
//   10 sub-tasks (1,000 sub-lessons, 50,000 sub-tasks), against a plain SQLite bulk insert of
//   the very rows it stores (one prepared statement per table, one transaction);
// - the extraction of a 50 MB archive, against the unzip program (needs zip and unzip).
// Each iteration starts from an empty database file or folder, made outside the timing.
#include "course_size.h"
#include "core/util/http/json_document.h"
#include "core/util/content/zip_extraction.h"
#include "home/data/datasource/content_job_runner.h"
#include "home/data/datasource/lesson_content_save.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/model/lesson_data_model.h"
#include "platform/scheduler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;

// Times the content sync's lesson save and its zip extraction against plain tools doing the same
// work. Each save iteration gets a fresh temporary support folder and database, made outside the
// timing. The scaled course is built once from the sample course's first records and shared. The
// plain insert replays the rows that one real save stored, read back once, so both sides write the
// same data. Extraction compares extractZipArchive with the unzip program on one archive made once
// with zip.
const QString course = QStringLiteral("HI");

// Progress is dropped: the benchmark times the writes.
class DroppingScheduler final : public Scheduler {
public:
    // Each task is dropped without running and an empty handle is returned, so progress costs the
    // save only the call.
    TimerHandle runAfter(std::chrono::milliseconds, Task) override { return {}; }
    TimerHandle runAfterNextFrame(Task) override { return {}; }
    void post(Task) override {}
};

// The sample course's records repeated, with ids of their own, up to the scaled size.
LessonModelBaseEntity scaledCourse()
{
    // TAVRINEX_SOURCE_DIR is pasted into the literal at compile time; without the sample file
    // nothing can be timed, so the run ends.
    QFile file(QStringLiteral(TAVRINEX_SOURCE_DIR "/fake_server/sample_course/HI/lessons.json"));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const LessonModelBaseEntity sample =
        lesson_data_model::LessonModel::fromJson(parseJsonDocument(file.readAll().toStdString()));
    // Only the first sub-lesson, task and sub-task are used as templates, so the sample must hold
    // at least one of each.
    const auto& sampleLesson = sample.lessons.front();
    const auto& sampleSubLesson = sampleLesson.subLessons.front();
    const auto& sampleTask = sampleSubLesson.tasks.front();
    const auto& sampleSubTask = sampleTask.subTasks.front();
    LessonModelBaseEntity scaled;
    // One counter runs across all levels, so every id is unique: lesson 1, its first sub-lesson 2,
    // that sub-lesson's first task 3, its sub-tasks 4 to 13, the next task 14.
    qint64 id = 1;
    for (int l = 0; l < lessonCount; ++l) {
        // Lessons cycle through the sample's lessons: with 3 sample lessons, lesson index 3 copies
        // sample lesson 0 (3 % 3).
        LessonBaseEntity lesson = sample.lessons[std::size_t(l) % sample.lessons.size()];
        lesson.id = id++;
        lesson.subLessons.clear();
        for (int s = 0; s < subLessonsPerLesson; ++s) {
            SublessonBaseEntity subLesson = sampleSubLesson;
            subLesson.id = id++;
            subLesson.tasks.clear();
            for (int t = 0; t < tasksPerSubLesson; ++t) {
                TaskBaseEntity task = sampleTask;
                task.id = id++;
                // Ten copies of the sample sub-task, renumbered by the loop below.
                task.subTasks.assign(std::size_t(subTasksPerTask), sampleSubTask);
                for (auto& subTask : task.subTasks)
                    subTask.id = id++;
                subLesson.tasks.push_back(std::move(task));
            }
            lesson.subLessons.push_back(std::move(subLesson));
        }
        scaled.lessons.push_back(std::move(lesson));
    }
    return scaled;
}

const LessonModelBaseEntity& course100()
{
    // Built on the first call and kept for the process, shared by the save and by the rows the
    // plain insert replays.
    static const LessonModelBaseEntity document = scaledCourse();
    return document;
}

// A new, empty database file (schema made) in a folder of its own.
std::unique_ptr<QTemporaryDir> emptyDatabase()
{
    auto folder = std::make_unique<QTemporaryDir>();
    qputenv("TAVRINEX_SUPPORT_DIR", folder->path().toUtf8());
    // Closing drops the previous file's connection; the trivial query opens the next one, in the
    // folder just named.
    HomeRemoteDatasource::instance().close();
    HomeRemoteDatasource::instance().database().query(QStringLiteral("SELECT 1"));
    // The caller must keep the folder alive: QTemporaryDir deletes it on destruction.
    return folder;
}

void lessonSave(benchmark::State& state)
{
    DroppingScheduler scheduler;
    const ProgressPort progress(scheduler, {});
    for (auto _ : state) {
        state.PauseTiming();
        const auto folder = emptyDatabase();
        state.ResumeTiming();
        saveLessonContent(HomeRemoteDatasource::instance(), progress, course, course100());
        state.PauseTiming();
        // Closed before the folder is deleted at the iteration's end, so the next iteration opens
        // a new file.
        HomeRemoteDatasource::instance().close();
        state.ResumeTiming();
    }
}
BENCHMARK(lessonSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tables the plain insert fills, in this order.
const char* const savedTables[] = {"lesson_table",  "sub_lesson_table",   "lesson_type_table",
                                   "task_table",    "sub_task_table",     "character_type_table",
                                   "expected_input_type_table"};

struct TableRows {
    QString insert;
    std::vector<std::vector<QByteArray>> rows;  // values as text; SQLite's affinity restores numbers
};

// The rows that the lesson save stores, read back once from a saved file.
const std::vector<TableRows>& savedRows()
{
    static const std::vector<TableRows> tables = [] {
        DroppingScheduler scheduler;
        const auto folder = emptyDatabase();
        saveLessonContent(HomeRemoteDatasource::instance(), ProgressPort(scheduler, {}), course, course100());
        std::vector<TableRows> result;
        for (const char* table : savedTables) {
            TableRows rows;
            const std::vector<ResultRow> stored =
                HomeRemoteDatasource::instance().database().query(QStringLiteral("SELECT * FROM %1").arg(table));
            // Sorted names keep the insert's column list and each row's values in the same order;
            // front() needs every table to hold at least one row.
            QStringList names = stored.front().keys();
            names.sort();
            for (const ResultRow& row : stored) {
                std::vector<QByteArray> values;
                for (const QString& name : names) {
                    const SqlValue value = row.value(name);
                    // Only text and integer values are handled; any other alternative makes
                    // std::get throw.
                    values.push_back(std::holds_alternative<QString>(value) ? std::get<QString>(value).toUtf8()
                                                                            : QByteArray::number(std::get<qint64>(value)));
                }
                rows.rows.push_back(std::move(values));
            }
            // For columns a and b this gives INSERT INTO t (a,b) VALUES (?,?).
            rows.insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(table, names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u','));
            result.push_back(std::move(rows));
        }
        HomeRemoteDatasource::instance().close();
        return result;
    }();
    return tables;
}

void plainBulkInsert(benchmark::State& state)
{
    const std::vector<TableRows>& tables = savedRows();
    for (auto _ : state) {
        state.PauseTiming();
        const auto folder = emptyDatabase();
        // The schema was made through the datasource; closing it leaves the raw handle as the
        // file's only connection.
        HomeRemoteDatasource::instance().close();
        sqlite3* handle = nullptr;
        // The same file name the datasource created, so the inserts land in its schema.
        sqlite3_open(QDir(folder->path()).filePath("tavrin_database_client_release_2").toUtf8().constData(), &handle);
        state.ResumeTiming();
        // One transaction for every table, so SQLite commits once rather than per row.
        sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
        for (const TableRows& table : tables) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(handle, table.insert.toUtf8().constData(), -1, &statement, nullptr);
            for (const auto& row : table.rows) {
                for (std::size_t i = 0; i < row.size(); ++i)
                    sqlite3_bind_text(statement, int(i) + 1, row[i].constData(), int(row[i].size()), SQLITE_STATIC);
                sqlite3_step(statement);
                // Reset lets the one prepared statement run again for the next row, whose bindings
                // replace these.
                sqlite3_reset(statement);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(handle);
        state.ResumeTiming();
    }
}
BENCHMARK(plainBulkInsert)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 50 MB archive of 300 recordings of 256 kB each, made once with the zip program. Half of each
// recording's bytes are noise, so it compresses to about two thirds, as recorded speech does.
const QString& fiftyMegabyteArchive()
{
    // Static so the folder, and the archive in it, lasts until the process ends.
    static QTemporaryDir folder;
    static const QString archive = [] {
        const QString content = folder.filePath("Hindi");
        QDir().mkpath(content + "/sub_tasks/audios");
        // A fixed seed gives the same bytes, so the same archive size, on every run.
        QRandomGenerator random(7);
        for (int i = 0; i < 300; ++i) {
            QByteArray bytes(256 * 1024, '\0');
            // Every even byte is random and every odd byte zero.
            for (qsizetype k = 0; k < bytes.size(); k += 2)
                bytes[k] = char(random.bounded(256));
            QFile file(content + QStringLiteral("/sub_tasks/audios/%1.wav").arg(i));
            if (!file.open(QIODevice::WriteOnly))
                std::abort();
            file.write(bytes);
        }
        const QString path = folder.filePath("Tavrin-Data(HI).zip");
        // Zipped from inside the folder so the entries start at Hindi/; the single quotes keep the
        // parenthesised archive name away from the shell.
        const QString command = QStringLiteral("cd '%1' && zip -q -r '%2' Hindi").arg(folder.path(), path);
        if (std::system(command.toUtf8().constData()) != 0)
            std::abort();
        return path;
    }();
    return archive;
}

template <typename Extract>
void timeExtraction(benchmark::State& state, Extract&& extract)
{
    const QString& archive = fiftyMegabyteArchive();
    // Reported in megabytes of 1e6 bytes, so the compressed size can be checked against the 50 MB
    // aim.
    state.counters["archive_mb"] = double(QFileInfo(archive).size()) / 1e6;
    for (auto _ : state) {
        state.PauseTiming();
        // A new empty target each iteration, so no extraction overwrites files left by the one
        // before.
        QTemporaryDir target;
        state.ResumeTiming();
        extract(archive, target.path());
        state.PauseTiming();
        target.remove();
        state.ResumeTiming();
    }
}

void extraction(benchmark::State& state)
{
    timeExtraction(state, [](const QString& archive, const QString& target) { extractZipArchive(archive, target); });
}
BENCHMARK(extraction)->Unit(benchmark::kMillisecond)->UseRealTime();

void unzipProgram(benchmark::State& state)
{
    timeExtraction(state, [](const QString& archive, const QString& target) {
        // -o overwrites without asking, so unzip never stops for input.
        const QString command = QStringLiteral("unzip -q -o '%1' -d '%2'").arg(archive, target);
        if (std::system(command.toUtf8().constData()) != 0)
            std::abort();
    });
}
BENCHMARK(unzipProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
