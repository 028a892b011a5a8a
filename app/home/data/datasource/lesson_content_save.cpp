#include "home/data/datasource/lesson_content_save.h"

#include "home/data/datasource/content_job_runner.h"
#include "home/data/datasource/content_text_form.h"
#include "home/data/datasource/lesson_rows.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/model/lesson_read_ahead.h"
#include "home/domain/entity/lesson_model_base_entity.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"
#include "platform/unwritable_storage_error.h"

#include <exception>
#include <optional>
#include <vector>

namespace tavrinex {
namespace {

// Appends a gathered text unless it is empty, "null" or listed already.
void gather(QStringList& list, const QString& text)
{
    if (!text.isEmpty() && text != u"null" && !list.contains(text))
        list << text;
}

// A text and its audio file name are gathered each on its own, so the two lists may not pair up.
void gatherReinforcements(const TaskBaseEntity& task, ReinforcementLists& lists)
{
    for (const ReinforcementTypeBaseEntity& type : task.reinforcementTypes) {
        if (!type.name)
            continue;
        const bool initial = *type.name == ReinforcementTypeName::INITIAL;
        QStringList& texts = initial ? lists.initialText : lists.finalText;
        QStringList& audio = initial ? lists.initialAudio : lists.finalAudio;
        for (const ReinforcementBaseEntity& reinforcement : type.reinforcements) {
            gather(texts, textForm(reinforcement.instruction));
            gather(audio, textForm(reinforcement.instructionAudio));
        }
    }
}

// A lesson's rows, made ready on a reading thread in the order they are written, with what the
// writer notes of the lesson.
struct PreparedLesson {
    PreparedInsert lesson;
    // The rest: two per sub-lesson, one per task, three per sub-task; joined by statement once made.
    std::vector<PreparedInsert> rows;
    QStringList notes;
    ReinforcementLists reinforcements;

    std::size_t rowCount() const
    {
        std::size_t count = lesson.rows;
        for (const PreparedInsert& row : rows)
            count += row.rows;
        return count;
    }
};

// Rows per statement: SQLite writes a statement of many rows at a fraction of the cost per row.
constexpr std::size_t rowsPerStatement = 64;

void prepareTask(const QString& courseLanguage, const TaskBaseEntity& task, const QString& place,
                 PreparedLesson& prepared)
{
    prepared.rows.push_back(taskInsert(courseLanguage, task));
    gatherReinforcements(task, prepared.reinforcements);
    if (task.subTasks.empty())
        prepared.notes << place + QStringLiteral(" with Task no ") + textForm(task.number) +
                              QStringLiteral(" have no subtask");
    for (const SubTaskBaseEntity& subTask : task.subTasks) {
        prepared.rows.push_back(subTaskInsert(courseLanguage, subTask));
        prepared.rows.push_back(characterTypeInsert(courseLanguage, subTask));
        prepared.rows.push_back(expectedInputTypeInsert(courseLanguage, subTask));
    }
}

PreparedLesson prepareLesson(const QString& courseLanguage, const LessonBaseEntity& lesson)
{
    PreparedLesson prepared{lessonInsert(courseLanguage, lesson), {}, {}, {}};
    if (lesson.subLessons.empty())
        prepared.notes << QStringLiteral("no sublesson found");
    for (const SublessonBaseEntity& subLesson : lesson.subLessons) {
        prepared.rows.push_back(subLessonInsert(courseLanguage, subLesson));
        const QString place = QStringLiteral("Lesson number ") + textForm(lesson.number) +
                              QStringLiteral(" with sublesson number ") + textForm(subLesson.number);
        if (subLesson.tasks.empty())
            prepared.notes << place + QStringLiteral(" has no Task");
        for (const TaskBaseEntity& task : subLesson.tasks)
            prepareTask(courseLanguage, task, place, prepared);
        prepared.rows.push_back(lessonTypeInsert(courseLanguage, subLesson));
    }
    prepared.rows = joinedByStatement(std::move(prepared.rows), rowsPerStatement);
    return prepared;
}

// Writes a prepared lesson, and adds its reinforcements to those gathered before it.
void writeLesson(HomeRemoteDatasource& database, const PreparedLesson& lesson, ReinforcementLists& lists)
{
    database.fillDataInLessonTable(lesson.lesson);
    for (const QString& note : lesson.notes)
        logDeveloper(note);
    for (const PreparedInsert& row : lesson.rows)
        database.fillLessonContentRow(row);
    const ReinforcementLists& gathered = lesson.reinforcements;
    for (const QString& text : gathered.initialText)
        gather(lists.initialText, text);
    for (const QString& text : gathered.finalText)
        gather(lists.finalText, text);
    for (const QString& audio : gathered.initialAudio)
        gather(lists.initialAudio, audio);
    for (const QString& audio : gathered.finalAudio)
        gather(lists.finalAudio, audio);
}

// Rows per commit: few disk syncs for a whole course, while a reader still sees the content grow.
constexpr std::size_t rowsPerCommit = 50000;
// Rows made ready ahead of the writing, besides the lesson each reading thread makes: they bound
// the memory a save takes, whatever the course's size. The reading outpaces the writer, so little
// need wait.
constexpr std::size_t rowsReadAhead = 1000;

// Writes the lessons as they are read, about rowsPerCommit rows to a commit, each lesson undone
// alone when it fails; the lessons before a failed one, or before a failed reading, stay.
void writeLessons(HomeRemoteDatasource& database, LessonReadAhead<PreparedLesson>& lessons,
                  ReinforcementLists& lists, const ProgressPort& progress, std::size_t total)
{
    std::size_t written = 0;
    bool more = true;
    while (more) {
        std::exception_ptr failure;
        try {
            database.transaction([&] {
                for (std::size_t rows = 0; rows < rowsPerCommit;) {
                    std::optional<PreparedLesson> lesson;
                    try {
                        progress.stopRequest().throwIfAsked();
                        lesson = lessons.next();
                        if (lesson)
                            database.transaction([&] { writeLesson(database, *lesson, lists); });
                    } catch (...) {
                        failure = std::current_exception();
                        return;
                    }
                    if (!lesson) {
                        more = false;
                        return;
                    }
                    rows += lesson->rowCount();
                    lessons.release(std::move(*lesson));
                    progress.send(double(++written) / double(total));
                }
            });
        } catch (...) {
            // The commit failed: that is the failure, unless a lesson failed first.
            if (!failure)
                failure = std::current_exception();
        }
        if (failure)
            std::rethrow_exception(failure);
    }
}

}  // namespace

bool saveLessonContent(HomeRemoteDatasource& database, const ProgressPort& progress, const QString& courseLanguage,
                       const LessonModelBaseEntity& document)
{
    logDeveloper(QStringLiteral("Saving lesson data in local db"));
    const std::size_t count = document.lessonCount();
    if (count == 0) {
        logDeveloper(QStringLiteral("List of lessons inside lessonModelBaseEntity is empty"));
        return false;
    }
    logDeveloper(QStringLiteral("Total Data is ") + QString::number(count));
    try {
        ReinforcementLists lists;
        // The lessons are decoded and their rows made on reading threads, so the writer only writes.
        LessonReadAhead<PreparedLesson> lessons(
            [&](std::size_t index) -> std::optional<PreparedLesson> {
                if (index >= count)
                    return std::nullopt;
                return prepareLesson(courseLanguage, document.lessonAt(index));
            },
            rowsReadAhead, [](const PreparedLesson& lesson) { return lesson.rowCount(); });
        writeLessons(database, lessons, lists, progress, count);
        LocalSfStorage().saveReinforcementData(courseLanguage, lists);

        return true;
    } catch (const UnwritableStorageError&) {
        throw;
    } catch (const WorkStopped&) {
        throw;
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Save lesson data in local db failed :- ") + QString::fromUtf8(error.what()));
        throw AppError(QStringLiteral("Save lesson data in local db failed :- Db Error"));
    }
}

}  // namespace tavrinex
