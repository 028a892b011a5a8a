/*
 * Decodes each record of the lessons document from its JSON value, reading members through
 * JsonFields and running each record's work inside decodeWithErrorPrefix so a fault leaves with
 * the record's name. An outer record decodes its nested lists and objects by calling the inner
 * record's fromJson, so the prefixes stack from the outermost record down to the faulty member.
 * Enumerated names go through the tables of enum_value_maps, and an unknown text leaves the field
 * empty instead of failing. The last two functions split LessonModel's decoding for a document
 * read lesson by lesson.
 */
#include "home/data/model/lesson_data_model.h"

#include "core/util/enums/enum_value_maps.h"
#include "home/data/model/json_fields.h"
#include "platform/diagnostic_log.h"

#include <string>

namespace tavrinex::lesson_data_model {
namespace {

// The record's failure prefix is a literal, so that the millions of records that decode make no
// text for it.
#define TAVRINEX_RECORD_PREFIX(record) QStringLiteral("Exception occur in " record " in parsing json ")

}  // namespace

// A null value is logged and gives an empty Types before JsonFields is built, because JsonFields
// throws on anything but an object; a string or number still fails.
Types Types::fromJson(const JsonValue& json)
{
    return decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("type"), [&] {
        Types types;
        if (json.is_null()) {
            logDeveloper(QStringLiteral("json is null in types"));
            return types;
        }
        const JsonFields fields(json);
        types.id = fields.integer("id");
        types.name = fields.enumeration("name", lessonTypeNameValues());
        return types;
    });
}

// No prefix of its own: a failure comes out with the "type" prefix that Types::fromJson adds.
LessonType LessonType::fromJson(const JsonValue& json)
{
    LessonType type;
    // Only the TypeBaseEntity part is assigned, so walkThrough stays unset until the check below.
    static_cast<TypeBaseEntity&>(type) = Types::fromJson(json);
    // The walk-through table is tried only when the name is not a lesson type, and only for an
    // object, since a null value reached here through Types' empty path and JsonFields would throw
    // on it.
    if (!type.name && json.is_object())
        type.walkThrough = JsonFields(json).enumeration("name", walkThroughLessonTypeValues());
    return type;
}

Reinforcement Reinforcement::fromJson(const JsonValue& json)
{
    return decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("reinforcement"), [&] {
        const JsonFields fields(json);
        Reinforcement reinforcement;
        reinforcement.id = fields.integer("id");
        reinforcement.instruction = fields.text("instruction");
        reinforcement.instructionAudio = fields.text("instruction_audio");
        return reinforcement;
    });
}

ReinforcementType ReinforcementType::fromJson(const JsonValue& json)
{
    return decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("reinforcement_type"), [&] {
        const JsonFields fields(json);
        ReinforcementType type;
        fields.integer("id");  // checked, not kept
        type.name = fields.enumeration("name", reinforcementTypeNameValues());
        // A missing or non-array "reinforcements" member fails the whole record; an empty array
        // gives an empty list.
        type.reinforcements = fields.list<Reinforcement>("reinforcements");
        return type;
    });
}

SubTask SubTask::fromJson(const JsonValue& json)
{
    return decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("sub_task"), [&] {
        const JsonFields fields(json);
        SubTask subTask;
        subTask.id = fields.integer("id");
        subTask.taskId = fields.integer("task_id");
        subTask.characterTypeId = fields.integer("character_type_id");
        subTask.expectedInputTypeId = fields.integer("expected_input_type_id");
        subTask.number = fields.integer("number");
        subTask.startingCursorPos = fields.integer("starting_cursor_pos");
        subTask.expectedCursorPos = fields.integer("expected_cursor_pos");
        fields.flag("dictation_applicable");  // checked, not kept
        subTask.keystrokesCount = fields.integer("keystrokes_count");
        subTask.instruction = fields.text("instruction");
        // optionalObject hands Types a null for a missing member, which gives an empty record and
        // a log line instead of a failure.
        subTask.characterType = fields.optionalObject<Types>("character_type");
        subTask.expectedInputType = fields.optionalObject<Types>("expected_input_type");
        subTask.expectedInput = fields.text("expected_input");
        subTask.typingFeedbackSupplement =
            fields.enumeration("typing_feedback_supplement", typingFeedbackSupplementValues());
        subTask.infoSuccess = fields.text("info_success");
        subTask.instructionAudio = fields.text("instruction_audio");
        subTask.feedbackAudio = fields.text("feedback_audio");
        subTask.infoSuccessAudio = fields.text("info_success_audio");
        return subTask;
    });
}

Task Task::fromJson(const JsonValue& json)
{
    return decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("task"), [&] {
        const JsonFields fields(json);
        Task task;
        task.id = fields.integer("id");
        task.subLessonId = fields.integer("sub_lesson_id");
        task.number = fields.integer("number");
        task.reinforcementApplicable = fields.flag("reinforcement_applicable");
        task.reinforcementCount = fields.integer("reinforcement_count");
        task.languageId = fields.integer("language_id");
        task.instruction = fields.text("instruction");
        task.preloadedText = fields.text("preloaded_text");
        task.instructionAudio = fields.text("instruction_audio");
        // any keeps whatever kind of value comes, so this member is never checked.
        task.preloadedTextAudio = fields.any("preloaded_text_audio");
        task.reinforcementTypes = fields.list<ReinforcementType>("reinforcement_types");
        // The reinforcement types decode first, so a fault in both lists reports the reinforcement
        // type's.
        task.subTasks = fields.list<SubTask>("sub_tasks");
        return task;
    });
}

SubLesson SubLesson::fromJson(const JsonValue& json)
{
    return decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("sub_lesson"), [&] {
        const JsonFields fields(json);
        SubLesson subLesson;
        subLesson.id = fields.integer("id");
        subLesson.lessonId = fields.integer("lesson_id");
        subLesson.lessonTypeId = fields.integer("lesson_type_id");
        subLesson.number = fields.integer("number");
        fields.integer("language_id");  // checked, not kept
        subLesson.title = fields.text("title");
        // A missing lesson_type gives an empty LessonType through the null path of
        // Types::fromJson.
        subLesson.lessonType = fields.optionalObject<LessonType>("lesson_type");
        subLesson.instruction = fields.text("instruction");
        subLesson.infoSuccess = fields.text("info_success");
        // info_quitting is kept as it comes here, while Lesson reads its own info_quitting through
        // an enumeration table.
        subLesson.infoQuitting = fields.any("info_quitting");
        subLesson.titleAudio = fields.any("title_audio");
        subLesson.instructionAudio = fields.text("instruction_audio");
        subLesson.infoSuccessAudio = fields.text("info_success_audio");
        subLesson.infoQuittingAudio = fields.any("info_quitting_audio");
        subLesson.tasks = fields.list<Task>("tasks");
        return subLesson;
    });
}

Lesson Lesson::fromJson(const JsonValue& json)
{
    return decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("lesson"), [&] {
        const JsonFields fields(json);
        Lesson lesson;
        lesson.id = fields.integer("id");
        lesson.number = fields.integer("number");
        lesson.name = fields.text("name");
        lesson.infoQuitting = fields.enumeration("info_quitting", infoQuittingValues());
        lesson.infoSuccess = fields.any("info_success");
        lesson.nameAudio = fields.text("name_audio");
        lesson.infoQuittingAudio = fields.text("info_quitting_audio");
        lesson.infoSuccessAudio = fields.any("info_success_audio");
        // The sub-lessons decode before "published" is checked, so a nested fault is reported
        // ahead of a bad flag.
        lesson.subLessons = fields.list<SubLesson>("sub_lessons");
        fields.flag("published");  // checked, not kept
        lesson.practiceOnly = fields.flag("practice_only");
        lesson.lessonTypeName = fields.text("lesson_type_name");
        // A missing or null is_locked reads as unlocked; a value that is not a boolean still
        // fails.
        lesson.isLocked = fields.flag("is_locked").value_or(false);
        return lesson;
    });
}

// The "lessons" member must be an array; every element must decode, or the whole model fails.
LessonModel LessonModel::fromJson(const JsonValue& json)
{
    return decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("lesson_model"), [&] {
        const JsonFields fields(json);
        LessonModel model;
        model.lessons = fields.list<Lesson>("lessons");
        return model;
    });
}

// Decodes the rest's "lessons" list only to check it, under the model's prefix, and drops the
// result; it fails when the rest is not an object or lacks a "lessons" array.
void checkLessonModelRest(const JsonValue& rest)
{
    decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("lesson_model"),
                          [&] { return JsonFields(rest).list<Lesson>("lessons"); });
}

// Adds the model's prefix around Lesson's own, so a lesson decoded alone fails with the same text
// it would inside LessonModel::fromJson.
Lesson lessonOfLessonModel(const JsonValue& json)
{
    return decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("lesson_model"), [&] { return Lesson::fromJson(json); });
}

}  // namespace tavrinex::lesson_data_model
