#include "home/data/datasource/lesson_content_save.h"

#include "home/data/datasource/content_job_runner.h"
#include "home/data/datasource/content_text_form.h"
#include "home/data/datasource/lesson_read_ahead.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/domain/entity/lesson_model_base_entity.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"
#include "platform/unwritable_storage_error.h"

#include <exception>
#include <optional>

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

class LessonWriter {
public:
    LessonWriter(HomeRemoteDatasource& database, const QString& courseLanguage, ReinforcementLists& lists)
        : database_(database), courseLanguage_(courseLanguage), lists_(lists)
    {
    }

    void write(const LessonBaseEntity& lesson)
    {
        database_.fillDataInLessonTable(courseLanguage_, lesson);
        if (lesson.subLessons.empty())
            logDeveloper(QStringLiteral("no sublesson found"));
        for (const SublessonBaseEntity& subLesson : lesson.subLessons) {
            database_.fillDataInSubLessonTable(courseLanguage_, subLesson);
            const QString place = QStringLiteral("Lesson number ") + textForm(lesson.number) +
                                  QStringLiteral(" with sublesson number ") + textForm(subLesson.number);
            if (subLesson.tasks.empty())
                logDeveloper(place + QStringLiteral(" has no Task"));
            for (const TaskBaseEntity& task : subLesson.tasks)
                write(task, place);
            database_.fillLessonTypeTable(courseLanguage_, subLesson);
        }
    }

private:
    void write(const TaskBaseEntity& task, const QString& place)
    {
        database_.fillDataInTaskTable(courseLanguage_, task);
        gatherReinforcements(task, lists_);
        if (task.subTasks.empty())
            logDeveloper(place + QStringLiteral(" with Task no ") + textForm(task.number) +
                         QStringLiteral(" have no subtask"));
        for (const SubTaskBaseEntity& subTask : task.subTasks) {
            database_.fillDataInSubTaskTable(courseLanguage_, subTask);
            database_.fillDataInCharacterTypeTable(courseLanguage_, subTask);
            database_.fillDataInExpectedInputTypeTable(courseLanguage_, subTask);
        }
    }

    HomeRemoteDatasource& database_;
    const QString& courseLanguage_;
    ReinforcementLists& lists_;
};

// The rows a lesson gives: its own, two per sub-lesson, one per task and three per sub-task.
std::size_t rowsOf(const LessonBaseEntity& lesson)
{
    std::size_t rows = 1;
    for (const SublessonBaseEntity& subLesson : lesson.subLessons) {
        rows += 2;
        for (const TaskBaseEntity& task : subLesson.tasks)
            rows += 1 + 3 * task.subTasks.size();
    }
    return rows;
}

// Rows per commit: few disk syncs for a whole course, while a reader still sees the content grow.
constexpr std::size_t rowsPerCommit = 50000;
// Decoded rows read ahead of the writing: they bound the memory a save takes, whatever the
// course's size.
constexpr std::size_t rowsReadAhead = 50000;

// Writes the lessons as they are read, about rowsPerCommit rows to a commit, each lesson undone
// alone when it fails; the lessons before a failed one, or before a failed reading, stay.
void writeLessons(HomeRemoteDatasource& database, LessonWriter& writer, LessonReadAhead& lessons,
                  const ProgressPort& progress, std::size_t total)
{
    std::size_t written = 0;
    bool more = true;
    while (more) {
        std::exception_ptr failure;
        try {
            database.transaction([&] {
                for (std::size_t rows = 0; rows < rowsPerCommit;) {
                    std::optional<LessonBaseEntity> lesson;
                    try {
                        progress.stopRequest().throwIfAsked();
                        lesson = lessons.next();
                        if (lesson)
                            database.transaction([&] { writer.write(*lesson); });
                    } catch (...) {
                        failure = std::current_exception();
                        return;
                    }
                    if (!lesson) {
                        more = false;
                        return;
                    }
                    rows += rowsOf(*lesson);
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
        LessonWriter writer(database, courseLanguage, lists);
        LessonReadAhead lessons(document, rowsReadAhead, rowsOf);
        writeLessons(database, writer, lessons, progress, count);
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
