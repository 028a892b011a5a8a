// Cost of the database queries a lesson start runs, on a file holding a realistic course:
// 100 lessons x 10 sub-lessons x 5 tasks x 10 sub-tasks = 1,000 sub-lessons and 50,000 sub-tasks.
// Each runs on the file as opened (withIndexes) and on a copy whose indexes are dropped after
// opening (withoutIndexes). For medians: --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "course_size.h"
#include "core/database/table_record.h"
#include "home/data/datasource/database_indexes.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tavrinex;
using namespace tavrinex::bench;

const QString course = QStringLiteral("MR");
const QString lessonTypeNames[] = {"LessonTypeName.CHARACTER_ACQUAINTANCE", "LessonTypeName.CHARACTER_PRACTICE",
                                   "LessonTypeName.WORD_PRACTICE", "LessonTypeName.CHARACTER_TEST"};

// An insert record with every column present: empty texts, zeros and false.
template <typename Companion>
Companion emptyRecord()
{
    Companion record;
    forEachField(record, [](const ColumnDef&, auto& value) {
        using T = std::remove_cvref_t<decltype(*value.value())>;
        value = T{};
    });
    record.courseLanguageId = course;
    return record;
}

void fillCourse(HomeRemoteDatasource& database)
{
    database.database().execute(QStringLiteral("BEGIN;"));
    int subLessonId = 0, taskId = 0, subTaskId = 0;
    for (int lesson = 0; lesson < lessonCount; ++lesson) {
        auto lessonRow = emptyRecord<LessonTableCompanion>();
        lessonRow.serverId = QString::number(lesson);
        lessonRow.number = qint64(lesson + 1);
        lessonRow.name = QStringLiteral("Lesson %1").arg(lesson + 1);
        database.lessonTable().insert(lessonRow);
        for (int s = 0; s < subLessonsPerLesson; ++s, ++subLessonId) {
            auto subLesson = emptyRecord<SubLessonTableCompanion>();
            subLesson.serverId = QString::number(subLessonId);
            subLesson.lessonId = QString::number(lesson);
            subLesson.lessonTypeId = QString::number(s % 4);
            subLesson.title = QStringLiteral("Character practice");
            database.subLessonTable().insert(subLesson);
            // As the content download stores them: one lesson-type row per sub-lesson.
            auto lessonType = emptyRecord<LessonTypeTableCompanion>();
            lessonType.serverId = QString::number(s % 4);
            lessonType.name = lessonTypeNames[s % 4];
            database.lessonTypeTable().insert(lessonType);
            for (int t = 0; t < tasksPerSubLesson; ++t, ++taskId) {
                auto task = emptyRecord<TaskTableCompanion>();
                task.serverId = QString::number(taskId);
                task.subLessonId = QString::number(subLessonId);
                task.instruction = QStringLiteral("Type the letters");
                database.taskTable().insert(task);
                for (int k = 0; k < subTasksPerTask; ++k, ++subTaskId) {
                    auto subTask = emptyRecord<SubTaskTableCompanion>();
                    subTask.serverId = QString::number(subTaskId);
                    subTask.taskId = QString::number(taskId);
                    subTask.expectedInput = QStringLiteral("क");
                    subTask.instruction = QStringLiteral("Type the letter क");
                    subTask.instructionAudio = QStringLiteral("sub_task_%1.mp3").arg(subTaskId);
                    database.subTaskTable().insert(subTask);
                }
            }
        }
    }
    database.database().execute(QStringLiteral("COMMIT;"));
}

enum class Indexes { kept, dropped };

// The folder of the variant's database file. The file is filled once for every benchmark of the
// run, and copied for the variant without indexes.
const QTemporaryDir& folderOf(Indexes indexes)
{
    static const QTemporaryDir indexed;
    static const QTemporaryDir withoutIndexes;
    static const bool filled = [] {
        qputenv("TAVRINEX_SUPPORT_DIR", indexed.path().toUtf8());
        HomeRemoteDatasource& database = HomeRemoteDatasource::instance();
        fillCourse(database);
        database.close();
        const QString name = QStringLiteral("tavrin_database_client_release_2");
        return QFile::copy(QDir(indexed.path()).filePath(name), QDir(withoutIndexes.path()).filePath(name));
    }();
    if (!filled)
        std::abort();
    return indexes == Indexes::kept ? indexed : withoutIndexes;
}

// This thread's database object on the variant's file. Opening adds the indexes a file lacks,
// so the copy loses them once it is open.
HomeRemoteDatasource& filledDatabase(Indexes indexes)
{
    const QTemporaryDir& folder = folderOf(indexes);
    HomeRemoteDatasource& database = HomeRemoteDatasource::instance();
    database.close();
    qputenv("TAVRINEX_SUPPORT_DIR", folder.path().toUtf8());
    LocalSfStorage().changeCourseLanguage(course);
    if (indexes == Indexes::dropped)
        for (const TableIndex& index : databaseIndexes())
            database.database().execute(QStringLiteral("DROP INDEX \"%1\";").arg(index.name));
    return database;
}

// A lesson in the middle of the course.
const QString lessonId = QString::number(lessonCount / 2);

#define TAVRINEX_BOTH_VARIANTS(function)                                                      \
    BENCHMARK_CAPTURE(function, withIndexes, Indexes::kept)->Unit(benchmark::kMicrosecond);    \
    BENCHMARK_CAPTURE(function, withoutIndexes, Indexes::dropped)->Unit(benchmark::kMicrosecond);

void lessonList(benchmark::State& state, Indexes indexes)
{
    HomeRemoteDatasource& database = filledDatabase(indexes);
    for (auto _ : state)
        benchmark::DoNotOptimize(database.fetchLessonDataFromLocalDb(course, LessonListCategory::all));
}
TAVRINEX_BOTH_VARIANTS(lessonList)

void subLessonsOfLesson(benchmark::State& state, Indexes indexes)
{
    HomeRemoteDatasource& database = filledDatabase(indexes);
    for (auto _ : state)
        benchmark::DoNotOptimize(database.getSubLessonsDetailsById(course, lessonId));
}
TAVRINEX_BOTH_VARIANTS(subLessonsOfLesson)

void tasksOfSubLesson(benchmark::State& state, Indexes indexes)
{
    HomeRemoteDatasource& database = filledDatabase(indexes);
    const QString subLessonId = database.getSubLessonsDetailsById(course, lessonId).front().serverId;
    for (auto _ : state)
        benchmark::DoNotOptimize(database.getListOfTaskFromLocalDb(subLessonId));
}
TAVRINEX_BOTH_VARIANTS(tasksOfSubLesson)

void subTasksOfTask(benchmark::State& state, Indexes indexes)
{
    HomeRemoteDatasource& database = filledDatabase(indexes);
    const QString subLessonId = database.getSubLessonsDetailsById(course, lessonId).front().serverId;
    const QString taskId = database.getListOfTaskFromLocalDb(subLessonId).front().serverId;
    for (auto _ : state)
        benchmark::DoNotOptimize(database.getListOfSubTaskFromLocalDb(taskId));
}
TAVRINEX_BOTH_VARIANTS(subTasksOfTask)

// Opening a lesson and running its first sub-lesson: the lesson's sub-lessons, the first
// sub-lesson's tasks and the sub-tasks of each task.
void lessonStart(benchmark::State& state, Indexes indexes)
{
    HomeRemoteDatasource& database = filledDatabase(indexes);
    for (auto _ : state) {
        const auto subLessons = database.getSubLessonsDetailsById(course, lessonId);
        for (const auto& task : database.getListOfTaskFromLocalDb(subLessons.front().serverId))
            benchmark::DoNotOptimize(database.getListOfSubTaskFromLocalDb(task.serverId));
    }
}
TAVRINEX_BOTH_VARIANTS(lessonStart)

void testLessonList(benchmark::State& state, Indexes indexes)
{
    HomeRemoteDatasource& database = filledDatabase(indexes);
    for (auto _ : state)
        benchmark::DoNotOptimize(database.fetchLessonDataFromLocalDb(course, LessonListCategory::test));
}
TAVRINEX_BOTH_VARIANTS(testLessonList)

}  // namespace
