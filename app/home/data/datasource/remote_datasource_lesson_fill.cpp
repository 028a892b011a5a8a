/*
 * Builds rows for the lesson, sub-lesson, task and sub-task tables and the three named-type tables
 * from lesson entities. Each row comes out as a PreparedInsert, so it can be built apart from its
 * execution. The lesson row is written through its table's insert with failures printed. Every
 * other row goes through fillLessonContentRow, which runs the prepared SQL and returns the new row
 * id. Missing numbers become 0 and missing flags false.
 */
#include "core/database/database_errors.h"
#include "home/data/datasource/content_text_form.h"
#include "home/data/datasource/lesson_rows.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/domain/entity/lesson_model_base_entity.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {
namespace {

// The timestamp columns of content rows hold this literal text, not SQL NULL.
const QString nullText = QStringLiteral("null");

// The three lookup tables of named types take the same row.
template <typename Companion>
Companion typeRow(const QString& courseLanguage, const TypeBaseEntity& type)
{
    // Type rows set their timestamps to empty strings, unlike the content rows, which use
    // nullText.
    Companion row;
    row.serverId = textForm(type.id);
    // A walk-through's text form is its route name, as a lesson type's is.
    row.name = type.walkThrough ? enumTextForm(*type.walkThrough) : textForm(type.name);
    row.createdAt = QString();
    row.updatedAt = QString();
    row.courseLanguageId = courseLanguage;
    return row;
}

LessonTableCompanion lessonRow(const QString& courseLanguage, const LessonBaseEntity& lesson)
{
    LessonTableCompanion row;
    row.serverId = textForm(lesson.id);
    // A lesson without a number is stored as 0; a missing name becomes an empty string.
    row.number = lesson.number.value_or(0);
    row.name = lesson.name.value_or(QString());
    row.createdAt = nullText;
    row.updatedAt = nullText;
    row.infoQuitting = textForm(lesson.infoQuitting);
    row.infoSuccess = textForm(lesson.infoSuccess);
    row.nameAudio = textForm(lesson.nameAudio);
    row.infoQuittingAudio = textForm(lesson.infoQuittingAudio);
    row.infoSuccessAudio = textForm(lesson.infoSuccessAudio);
    // A missing practiceOnly flag is stored as false, so that lesson never appears in the practice
    // list.
    row.practiceOnly = lesson.practiceOnly.value_or(false);
    row.courseLanguageId = courseLanguage;
    row.lesson_type_name = lesson.lessonTypeName.value_or(QString());
    // weightage is always written as 0 from this path.
    row.weightage = qint64(0);
    return row;
}

SubLessonTableCompanion subLessonRow(const QString& courseLanguage, const SublessonBaseEntity& subLesson)
{
    SubLessonTableCompanion row;
    row.serverId = textForm(subLesson.id);
    row.lessonId = textForm(subLesson.lessonId);
    row.lessonTypeId = textForm(subLesson.lessonTypeId);
    row.number = subLesson.number.value_or(0);
    row.createdAt = nullText;
    row.updatedAt = nullText;
    row.title = textForm(subLesson.title);
    row.instruction = textForm(subLesson.instruction);
    row.infoSuccess = textForm(subLesson.infoSuccess);
    row.infoQuitting = textForm(subLesson.infoQuitting);
    row.titleAudio = textForm(subLesson.titleAudio);
    row.instructionAudio = textForm(subLesson.instructionAudio);
    row.infoSuccessAudio = textForm(subLesson.infoSuccessAudio);
    row.infoQuittingAudio = textForm(subLesson.infoQuittingAudio);
    row.courseLanguageId = courseLanguage;
    return row;
}

TaskTableCompanion taskRow(const QString& courseLanguage, const TaskBaseEntity& task)
{
    TaskTableCompanion row;
    row.serverId = textForm(task.id);
    row.subLessonId = textForm(task.subLessonId);
    // Missing number and reinforcement count both fall back to 0, and reinforcement is then off
    // unless the entity says otherwise.
    row.number = task.number.value_or(0);
    row.reinforcementApplicable = task.reinforcementApplicable.value_or(false);
    row.reinforcementCount = task.reinforcementCount.value_or(0);
    row.createdAt = nullText;
    row.updatedAt = nullText;
    row.instruction = textForm(task.instruction);
    row.preloadedText = textForm(task.preloadedText);
    row.instructionAudio = textForm(task.instructionAudio);
    row.preloadedTextAudio = textForm(task.preloadedTextAudio);
    row.languageId = textForm(task.languageId);
    row.courseLanguageId = courseLanguage;
    return row;
}

SubTaskTableCompanion subTaskRow(const QString& courseLanguage, const SubTaskBaseEntity& subTask)
{
    SubTaskTableCompanion row;
    row.serverId = textForm(subTask.id);
    row.taskId = textForm(subTask.taskId);
    row.characterTypeId = textForm(subTask.characterTypeId);
    row.expectedInputTypeId = textForm(subTask.expectedInputTypeId);
    row.number = subTask.number.value_or(0);
    row.instruction = textForm(subTask.instruction);
    // Both cursor positions default to 0 when the entity lacks them.
    row.startingCursorPos = subTask.startingCursorPos.value_or(0);
    row.expectedCursorPos = subTask.expectedCursorPos.value_or(0);
    row.createdAt = nullText;
    row.updatedAt = nullText;
    row.expectedInput = textForm(subTask.expectedInput);
    row.keystrokesCount = textForm(subTask.keystrokesCount);
    row.typingFeedbackSupplement = textForm(subTask.typingFeedbackSupplement);
    row.infoSuccess = textForm(subTask.infoSuccess);
    row.instructionAudio = textForm(subTask.instructionAudio);
    row.expectedInputAudio = QString();
    row.feedbackAudio = textForm(subTask.feedbackAudio);
    row.infoSuccessAudio = textForm(subTask.infoSuccessAudio);
    row.courseLanguageId = courseLanguage;
    return row;
}

// The lesson row's fault is printed where it happens, whether in its check or in its writing.
template <typename Step>
auto printingFailures(Step&& step)
{
    // The return type is deduced from step, so the same wrapper serves both the prepare and the
    // insert. A SqliteError is printed with its own message first; any other std::exception is
    // printed with what(). Both are rethrown unchanged.
    try {
        return step();
    } catch (const SqliteError& error) {
        logStandardOutput(QStringLiteral("SQLite Exception: ") + error.message());
        throw;
    } catch (const std::exception& error) {
        logStandardOutput(QStringLiteral("Error: ") + QString::fromUtf8(error.what()));
        throw;
    }
}

}  // namespace

PreparedInsert lessonInsert(const QString& courseLanguage, const LessonBaseEntity& lesson)
{
    // Only the lesson row's preparation is wrapped, so a fault in building it is printed too. The
    // other prepares let errors pass silently to the caller.
    return printingFailures(
        [&] { return TableDescription<LessonTable>::prepareInsert(lessonRow(courseLanguage, lesson)); });
}

PreparedInsert subLessonInsert(const QString& courseLanguage, const SublessonBaseEntity& subLesson)
{
    return TableDescription<SubLessonTable>::prepareInsert(subLessonRow(courseLanguage, subLesson));
}

PreparedInsert lessonTypeInsert(const QString& courseLanguage, const SublessonBaseEntity& subLesson)
{
    return TableDescription<LessonTypeTable>::prepareInsert(
        typeRow<LessonTypeTableCompanion>(courseLanguage, subLesson.lessonType));
}

PreparedInsert taskInsert(const QString& courseLanguage, const TaskBaseEntity& task)
{
    return TableDescription<TaskTable>::prepareInsert(taskRow(courseLanguage, task));
}

PreparedInsert subTaskInsert(const QString& courseLanguage, const SubTaskBaseEntity& subTask)
{
    return TableDescription<SubTaskTable>::prepareInsert(subTaskRow(courseLanguage, subTask));
}

PreparedInsert characterTypeInsert(const QString& courseLanguage, const SubTaskBaseEntity& subTask)
{
    return TableDescription<CharacterTypeTable>::prepareInsert(
        typeRow<CharacterTypeTableCompanion>(courseLanguage, subTask.characterType));
}

PreparedInsert expectedInputTypeInsert(const QString& courseLanguage, const SubTaskBaseEntity& subTask)
{
    return TableDescription<ExpectedInputTypeTable>::prepareInsert(
        typeRow<ExpectedInputTypeTableCompanion>(courseLanguage, subTask.expectedInputType));
}

qint64 HomeRemoteDatasource::fillDataInLessonTable(const QString& courseLanguage, const LessonBaseEntity& lesson)
{
    // Building and inserting are split so a caller can prepare the lesson row ahead of time and
    // insert it later through the overload below.
    return fillDataInLessonTable(lessonInsert(courseLanguage, lesson));
}

qint64 HomeRemoteDatasource::fillDataInLessonTable(const PreparedInsert& lessonRow)
{
    // The lesson row goes through the table's own insert, while every other content row is written
    // by fillLessonContentRow.
    return printingFailures([&] { return lessonTable().insert(lessonRow); });
}

qint64 HomeRemoteDatasource::fillLessonContentRow(const PreparedInsert& row)
{
    // The prepared SQL runs with its encoded values, and the row id SQLite gives the new row is
    // returned.
    return database().executeEncoded(row.sql(), row.values).lastInsertRowId;
}

qint64 HomeRemoteDatasource::fillDataInSubLessonTable(const QString& courseLanguage,
                                                      const SublessonBaseEntity& subLesson)
{
    return fillLessonContentRow(subLessonInsert(courseLanguage, subLesson));
}

qint64 HomeRemoteDatasource::fillLessonTypeTable(const QString& courseLanguage, const SublessonBaseEntity& subLesson)
{
    // The sub-lesson's lesson type is written as its own row, one per call, so a type shared by
    // several sub-lessons is inserted each time.
    return fillLessonContentRow(lessonTypeInsert(courseLanguage, subLesson));
}

qint64 HomeRemoteDatasource::fillDataInTaskTable(const QString& courseLanguage, const TaskBaseEntity& task)
{
    return fillLessonContentRow(taskInsert(courseLanguage, task));
}

qint64 HomeRemoteDatasource::fillDataInSubTaskTable(const QString& courseLanguage, const SubTaskBaseEntity& subTask)
{
    return fillLessonContentRow(subTaskInsert(courseLanguage, subTask));
}

qint64 HomeRemoteDatasource::fillDataInCharacterTypeTable(const QString& courseLanguage,
                                                          const SubTaskBaseEntity& subTask)
{
    // The character and expected input types of a sub-task each take one row of their own table
    // through the shared typeRow template.
    return fillLessonContentRow(characterTypeInsert(courseLanguage, subTask));
}

qint64 HomeRemoteDatasource::fillDataInExpectedInputTypeTable(const QString& courseLanguage,
                                                              const SubTaskBaseEntity& subTask)
{
    return fillLessonContentRow(expectedInputTypeInsert(courseLanguage, subTask));
}

}  // namespace tavrinex
