/*
 * Gives each lesson test a fresh session. Construction points the support folder at a temporary
 * directory, closes any open database so the next statement opens there, and resets the lesson
 * state. Destruction undoes all three. The helpers then write content rows into that database, set
 * the running sub-lessons, and collect what the speech engines spoke.
 */
#include "support/lesson_fixture.h"

#include "core/database/tables/sub_task_table.h"
#include "core/database/tables/task_table.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "support/table_rows.h"

namespace tavrinex::testing {
// Members are built in declaration order, so the scheduler exists before the repository is given
// it.
LessonFixture::LessonFixture() : repository(HomeRemoteDatasource::instance(), scheduler)
{
    // The database opens in this folder at its first statement.
    qputenv("TAVRINEX_SUPPORT_DIR", folder_.path().toUtf8());
    // Closing drops a database object opened in an earlier folder, so the next statement reopens
    // in this one.
    HomeRemoteDatasource::instance().close();
    Constants::resetLessonSession();
}

LessonFixture::~LessonFixture()
{
    // Runs before folder_ is destroyed, so the database file is closed before its directory is
    // removed.
    HomeRemoteDatasource::instance().close();
    qunsetenv("TAVRINEX_SUPPORT_DIR");
    Constants::resetLessonSession();
}

void LessonFixture::chooseCourse(const QString& code) { LocalSfStorage().changeCourseLanguage(code); }

void LessonFixture::storeTasks(const QString& subLessonId, const std::vector<StoredTask>& tasks)
{
    auto& database = HomeRemoteDatasource::instance().database();
    // With no course chosen, rows get an empty course id.
    const QString course = LocalSfStorage().getCurrentCourseLanguage().value_or(QString());
    for (const StoredTask& task : tasks) {
        // One counter numbers both tasks and sub-tasks: a first task with two sub-tasks gives
        // task-1, sub-task-2 and sub-task-3, and the next task is task-4.
        const QString taskId = QStringLiteral("task-%1").arg(nextId_++);
        insertRow<TaskTable>(database, {{"server_id", taskId},
                                        {"sub_lesson_id", subLessonId},
                                        {"instruction", task.instruction},
                                        {"instruction_audio", task.instructionAudio},
                                        {"reinforcement_applicable", task.reinforcementApplicable},
                                        {"preloaded_text", task.preloadedText},
                                        {"course_language_id", course}});
        // Each sub-task points at its task through taskId.
        for (const StoredSubTask& subTask : task.subTasks)
            insertRow<SubTaskTable>(database, {{"server_id", QStringLiteral("sub-task-%1").arg(nextId_++)},
                                               {"task_id", taskId},
                                               {"expected_input", subTask.expectedInput},
                                               {"instruction", subTask.instruction},
                                               {"instruction_audio", subTask.instructionAudio},
                                               {"info_success", subTask.infoSuccess},
                                               {"info_success_audio", subTask.infoSuccessAudio},
                                               {"starting_cursor_pos", qint64(subTask.startingCursorPos)},
                                               {"expected_cursor_pos", qint64(subTask.expectedCursorPos)},
                                               {"keystrokes_count", subTask.keystrokesCount},
                                               {"course_language_id", course}});
    }
}

void LessonFixture::runSubLessons(const QStringList& subLessonIds)
{
    std::vector<SubLessonTableData> subLessons;
    // Only the server id is set, and the rest of each row keeps its default values.
    for (const QString& id : subLessonIds)
        subLessons.push_back({.serverId = id});
    Constants::subLessonList = subLessons;
    // Index 0 makes the first id the running sub-lesson.
    Constants::currentSubLessonIndex = 0;
}

QStringList LessonFixture::spokenTexts() const
{
    QStringList texts;
    // Concatenated engine by engine, so the order follows the engines and not the time each text
    // was spoken.
    for (const auto& engine : speech.engines())
        texts << engine->spokenTexts();
    return texts;
}

}  // namespace tavrinex::testing
