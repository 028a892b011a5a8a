#include "home/data/model/lesson_data_model.h"

#include "core/util/enums/enum_value_maps.h"
#include "home/data/model/json_fields.h"
#include "home/data/model/lesson_values_reader.h"
#include "platform/diagnostic_log.h"

#include <exception>
#include <functional>
#include <string>

namespace tavrinex::lesson_data_model {
namespace {

// The record's failure prefix is a literal, so that the millions of records that decode make no
// text for it.
#define TAVRINEX_RECORD_PREFIX(record) QStringLiteral("Exception occur in " record " in parsing json ")

}  // namespace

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

LessonType LessonType::fromJson(const JsonValue& json)
{
    LessonType type;
    static_cast<TypeBaseEntity&>(type) = Types::fromJson(json);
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
        task.preloadedTextAudio = fields.any("preloaded_text_audio");
        task.reinforcementTypes = fields.list<ReinforcementType>("reinforcement_types");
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
        subLesson.lessonType = fields.optionalObject<LessonType>("lesson_type");
        subLesson.instruction = fields.text("instruction");
        subLesson.infoSuccess = fields.text("info_success");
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
        lesson.subLessons = fields.list<SubLesson>("sub_lessons");
        fields.flag("published");  // checked, not kept
        lesson.practiceOnly = fields.flag("practice_only");
        lesson.lessonTypeName = fields.text("lesson_type_name");
        lesson.isLocked = fields.flag("is_locked").value_or(false);
        return lesson;
    });
}

LessonModel LessonModel::fromJson(const JsonValue& json)
{
    return decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("lesson_model"), [&] {
        const JsonFields fields(json);
        LessonModel model;
        model.lessons = fields.list<Lesson>("lessons");
        return model;
    });
}

namespace {

// The lessons of one list as they are decoded and dropped, counted: the first faulty lesson's
// failure is kept and no more are decoded after it.
class CheckedLessons {
public:
    void startList()
    {
        failure_ = nullptr;
        count_ = 0;
        ++lists_;
    }

    void decode(const JsonValue& value)
    {
        if (failure_)
            return;
        try {
            Lesson::fromJson(value);
            ++count_;
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    // Fails as LessonModel::fromJson does on the rest of the document, or with the failure kept.
    void finish(const JsonValue& rest) const
    {
        JsonFields(rest).list<Lesson>("lessons");  // emptied; fails as fromJson does when no list
        if (failure_)
            std::rethrow_exception(failure_);
    }

    int lists() const { return lists_; }
    std::size_t count() const { return count_; }

private:
    std::exception_ptr failure_;
    std::size_t count_ = 0;
    int lists_ = 0;
};

// The lessons of the last "lessons" list of a checked document file, decoded as they are read.
class LessonDocumentFile : public LessonSource {
public:
    LessonDocumentFile(std::shared_ptr<const BodyFile> file, int list, std::size_t count)
        : file_(std::move(file)), list_(list), count_(count)
    {
    }

    std::size_t count() const override { return count_; }

    void forEach(const std::function<void(LessonBaseEntity)>& visit) const override
    {
        int list = 0;
        readLessonValues(
            file_->path(), [&] { ++list; },
            [&](const JsonValue& value) {
                if (list == list_)
                    visit(Lesson::fromJson(value));
            });
    }

private:
    std::shared_ptr<const BodyFile> file_;
    int list_;
    std::size_t count_;
};

}  // namespace

// Faults of the document's syntax or nesting go out as parseJsonDocument's do; a lesson's, found
// while parsing, is thrown once the parse is done, as the model's record.
LessonModel decodeLessonModelFile(std::shared_ptr<const BodyFile> file, const StopRequest& stop)
{
    CheckedLessons checked;
    const JsonValue rest = readLessonValues(
        file->path(), [&] { checked.startList(); },
        [&](const JsonValue& value) {
            stop.throwIfAsked();
            checked.decode(value);
        });
    return decodeWithErrorPrefix(TAVRINEX_RECORD_PREFIX("lesson_model"), [&] {
        checked.finish(rest);
        LessonModel model;
        model.source = std::make_shared<LessonDocumentFile>(std::move(file), checked.lists(), checked.count());
        return model;
    });
}

}  // namespace tavrinex::lesson_data_model
